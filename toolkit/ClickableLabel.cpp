/*
 * Turns a left press and release inside a label into clicked, and a left double-click into
 * doubleClicked. It also draws a focus frame over the label while it has focus.
 */
#include "toolkit/ClickableLabel.h"

#include "toolkit/FocusFrame.h"

#include <QMouseEvent>
#include <QPainter>

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // A press with any other button clears the flag, so a right press followed by a left release
    // is no click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the label before release is no click.
    const bool click =
            m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The frame is painted after the label itself, so it lies on top of the text.
    if (hasFocus()) {
        QPainter painter(this);
        paintFocusFrame(painter, *this, rect());
    }
}
