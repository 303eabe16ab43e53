#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QWidget>

// The mark of the control that has the keyboard focus: a frame two pixels
// wide in the highlight colour, drawn just inside `rect`. The styles' own
// dotted focus marks are hard to see; this one tells at a glance whether
// the tab row, the list or the picture takes the keys.
constexpr int FocusFrameWidth = 2;

inline void paintFocusFrame(QPainter &painter, const QWidget &widget, const QRect &rect)
{
    constexpr int Width = FocusFrameWidth;
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // Four bands rather than a stroke: the same pixels, without the stroker
    // (and the maths library's tables it reads) in every first paint.
    const QColor colour = widget.palette().color(QPalette::Active, QPalette::Highlight);
    const int band = qMin(Width, qMin(rect.width(), rect.height()));
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), band), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - band + 1, rect.width(), band), colour);
    const int side = rect.height() - 2 * band;
    if (side > 0) {
        painter.fillRect(QRect(rect.left(), rect.top() + band, band, side), colour);
        painter.fillRect(QRect(rect.right() - band + 1, rect.top() + band, band, side), colour);
    }
}

// Where paintFocusFrame draws on `rect`: what the focus coming or going
// changes, and all that needs drawing again for it.
inline QRegion focusFrameBands(const QRect &rect)
{
    const int width = FocusFrameWidth;
    return QRegion(rect).subtracted(QRegion(rect.adjusted(width, width, -width, -width)));
}
