#include "toolkit/PagePrint.h"

#include "core/DataEdition.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace PagePrint {

namespace {

const QUrl FlagAddress(QStringLiteral("kartavia-print:flag"));

QString escaped(const QString &text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return html;
}

QString bodyHtml(const ExportedPage &page, const QSizeF &flagSize)
{
    QString html = QStringLiteral("<h1>") + escaped(page.country) + QStringLiteral("</h1>");
    if (!flagSize.isEmpty())
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                        .arg(FlagAddress.toString())
                        .arg(qRound(flagSize.width()))
                        .arg(qRound(flagSize.height()));
    for (const ExportedTab &tab : page.tabs) {
        if (tab.content.rows.isEmpty())
            continue;
        html += QStringLiteral("<h2>") + escaped(tab.caption) + QStringLiteral("</h2>");
        for (const PageRow &row : tab.content.rows) {
            switch (row.kind) {
            case PageRowKind::Group:
                html += QStringLiteral("<h3>") + escaped(row.text) + QStringLiteral("</h3>");
                break;
            case PageRowKind::SubField:
                html += QStringLiteral("<p style=\"margin-left: 24px\"><b>") + escaped(row.text.trimmed())
                        + QStringLiteral(":</b> ") + escaped(row.value.trimmed()) + QStringLiteral("</p>");
                break;
            case PageRowKind::Field:
                html += QStringLiteral("<p><b>") + escaped(row.text) + QStringLiteral(":</b> ")
                        + escaped(row.value.trimmed()) + QStringLiteral("</p>");
                break;
            }
        }
    }
    return html;
}

} // namespace

void layOut(QTextDocument &document, const ExportedPage &page, const QImage &flag, QPagedPaintDevice &device,
            const QSizeF &bodySize)
{
    document.documentLayout()->setPaintDevice(&device);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPageSize(bodySize);
    // The flag within a third of the width and a quarter of the height, as on
    // a fact sheet. Image sizes count in pixels of a 96 dpi screen, which the
    // layout scales to the device's resolution.
    QSizeF flagSize;
    if (!flag.isNull()) {
        document.addResource(QTextDocument::ImageResource, FlagAddress, flag);
        const double toScreen = 96.0 / std::max(1, device.logicalDpiX());
        flagSize = QSizeF(flag.size()).scaled(QSizeF(bodySize.width() * 0.3, bodySize.height() * 0.25) * toScreen,
                                              Qt::KeepAspectRatio);
    }
    document.setHtml(bodyHtml(page, flagSize));
}

int print(QPrinter &printer, const ExportedPage &page, const QImage &flag)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    QFont footerFont(QStringLiteral("DejaVu Sans"));
    footerFont.setPointSizeF(8);
    const QFontMetricsF footerMetrics(footerFont, &printer);
    const double width = printer.width();
    const double footerHeight = footerMetrics.height() * 2.5;
    const QSizeF body(width, printer.height() - footerHeight);

    QTextDocument document;
    layOut(document, page, flag, printer, body);
    const int sheets = document.pageCount();
    const QString source = DataEdition::sourceLine(page.edition);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (sheet > 0)
            printer.newPage();
        painter.save();
        const QRectF shown(0, sheet * body.height(), body.width(), body.height());
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        document.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        const double top = body.height() + footerMetrics.height() * 0.5;
        painter.drawLine(QPointF(0, top), QPointF(width, top));
        const QRectF line(0, top + footerMetrics.height() * 0.4, width, footerMetrics.height() * 1.2);
        const QString number = QStringLiteral("Page %1 of %2").arg(sheet + 1).arg(sheets);
        const double numberWidth = footerMetrics.horizontalAdvance(number) + footerMetrics.height();
        painter.drawText(line.adjusted(0, 0, -numberWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         footerMetrics.elidedText(page.country + QStringLiteral(" \u2014 ") + source, Qt::ElideRight,
                                                  line.width() - numberWidth));
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, number);
    }
    painter.end();
    return sheets;
}

} // namespace PagePrint
