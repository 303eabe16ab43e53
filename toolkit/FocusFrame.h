#pragma once

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRect>
#include <QWidget>

// The mark of the control that has the keyboard focus: a frame two pixels
// wide in the highlight colour, drawn just inside `rect`. The styles' own
// dotted focus marks are hard to see; this one tells at a glance whether
// the tab row, the list or the picture takes the keys.
inline void paintFocusFrame(QPainter &painter, const QWidget &widget, const QRect &rect)
{
    constexpr int Width = 2;
    QPen pen(widget.palette().color(QPalette::Active, QPalette::Highlight), Width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(QRectF(rect).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
    painter.restore();
}
