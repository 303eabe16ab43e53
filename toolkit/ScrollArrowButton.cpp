/*
 * Paints a tool button through the style with its arrow turned off, then draws a filled triangle
 * over it in the window-text colour, or half way to the button colour when disabled.
 */
#include "toolkit/ScrollArrowButton.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>

void ScrollArrowButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the button; the arrow is drawn here.
    option.arrowType = Qt::NoArrow;
    option.features &= ~QStyleOptionToolButton::Arrow;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    const QColor button = palette().color(QPalette::Active, QPalette::Button);
    const QColor colour = isEnabled()
            ? text
            : QColor::fromRgbF((text.redF() + button.redF()) / 2, (text.greenF() + button.greenF()) / 2,
                               (text.blueF() + button.blueF()) / 2);
    // Half the height of a line of text, pointing the way the button scrolls.
    const double half = std::min<double>(fontMetrics().height(), width()) / 4.0;
    const QPointF centre = QRectF(rect()).center();
    // Any arrow type other than LeftArrow points right.
    const double way = arrowType() == Qt::LeftArrow ? -1 : 1;
    const QPolygonF arrow{centre + QPointF(way * half * 0.8, 0), centre + QPointF(-way * half * 0.8, -half),
                          centre + QPointF(-way * half * 0.8, half)};
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(arrow);
}
