#include "dialogs/MemoIcon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

namespace {

// The drawing is laid out on a 32 by 32 grid and scaled to the size asked for.
constexpr double Grid = 32.0;

QPolygonF sheetOutline(double dx, double dy)
{
    return QPolygonF({QPointF(5 + dx, 2 + dy), QPointF(26 + dx, 2 + dy), QPointF(26 + dx, 23 + dy),
                      QPointF(20 + dx, 29 + dy), QPointF(5 + dx, 29 + dy)});
}

} // namespace

QPixmap MemoIcon::pixmap(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(size / Grid, size / Grid);

    const QColor shadow(128, 128, 128);
    const QColor rule(160, 160, 160);

    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawPolygon(sheetOutline(2, 2));

    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawPolygon(sheetOutline(0, 0));

    // Ruled lines, kept clear of the turned-up corner.
    painter.setPen(QPen(rule, 0));
    for (int y = 13; y <= 25; y += 3)
        painter.drawLine(QPointF(8, y), QPointF(y < 22 ? 23 : 18, y));

    // MEMO across the top; too small to read at 16 pixels, so a red bar there.
    if (size >= 24) {
        QFont font;
        font.setBold(true);
        font.setPixelSize(8);
        QPainterPath word;
        word.addText(0, 0, font, QStringLiteral("MEMO"));
        // Squeezed into the sheet's head, whatever the width of the font.
        const QRectF head(7, 4, 18, 6);
        const QRectF bounds = word.boundingRect();
        QTransform fit;
        fit.translate(head.left(), head.top());
        fit.scale(head.width() / bounds.width(), head.height() / bounds.height());
        fit.translate(-bounds.left(), -bounds.top());
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawPath(fit.map(word));
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawRect(QRectF(8, 5, 15, 4));
    }

    // The turned-up corner.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(192, 192, 192));
    painter.drawPolygon(QPolygonF({QPointF(26, 23), QPointF(20, 29), QPointF(20, 23)}));
    return picture;
}

QIcon MemoIcon::icon()
{
    QIcon icon;
    icon.addPixmap(pixmap(16));
    icon.addPixmap(pixmap(32));
    return icon;
}
