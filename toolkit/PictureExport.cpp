#include "toolkit/PictureExport.h"

#include "core/export/MarkupText.h"
#include "toolkit/FileExport.h"
#include "toolkit/print/PaperDevices.h"
#include "toolkit/print/PaperLibrary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace PictureExport {

namespace {

QFont captionFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

int captionHeight()
{
    return QFontMetrics(captionFont()).height() + 8;
}

// The painting, then the caption line on white below it.
void paintWhole(QPainter &painter, const QSize &size, const Painting &paint, const Caption &caption)
{
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), size));
    paint(painter, size);
    painter.restore();

    const QRect line(0, size.height(), size.width(), captionHeight());
    painter.fillRect(line, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(captionFont());
    // The SVG generator writes a painted text as it is; a control character
    // would make the file unreadable XML.
    const QString text = MarkupText::printable(caption.title.isEmpty() ? caption.source
                                                                       : caption.title
                                                               + QStringLiteral(" \u2014 ") + caption.source);
    painter.drawText(line.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(captionFont()).elidedText(text, Qt::ElideRight, line.width() - 8));
}

} // namespace

QSize fileSize(const QSize &size)
{
    return {size.width(), size.height() + captionHeight()};
}

QByteArray png(const QSize &size, const Painting &paint, const Caption &caption)
{
    QImage image(fileSize(size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // Programs show these fields as they like, some as markup.
    image.setText(QStringLiteral("Title"), MarkupText::escaped(caption.title));
    image.setText(QStringLiteral("Source"), MarkupText::escaped(caption.source));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintWhole(painter, size, paint, caption);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray svg(const QSize &size, const Painting &paint, const Caption &caption)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // One unit a CSS pixel, as browsers and drawing programs take it. The
    // writer puts the title and description into the file as they are given.
    const std::unique_ptr<QPaintDevice> generator = PaperLibrary::devices().svgWriter(
            buffer, 96, fileSize(size), QRect(QPoint(0, 0), fileSize(size)), MarkupText::escaped(caption.title),
            MarkupText::escaped(caption.source));
    {
        QPainter painter(generator.get());
        painter.setRenderHint(QPainter::Antialiasing);
        paintWhole(painter, size, paint, caption);
    }
    return bytes;
}

QString save(QWidget *parent, Platform &platform, const QString &suggestedName, const QSize &size,
             const Painting &paint, const Caption &caption)
{
    return FileExport(parent, platform)
            .save(QCoreApplication::translate("PictureExport", "Export Picture"), suggestedName,
                  {FileExport::Png, FileExport::Svg}, [&](int format) {
                      return format == 1 ? svg(size, paint, caption) : png(size, paint, caption);
                  });
}

} // namespace PictureExport
