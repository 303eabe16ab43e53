#include "toolkit/HoverTree.h"

#include "toolkit/FocusFrame.h"
#include "toolkit/PlainHeader.h"
#include "toolkit/VisibleTextDelegate.h"

#include <QMouseEvent>

HoverTree::HoverTree(QWidget *parent) : QTreeWidget(parent)
{
    setMouseTracking(true);
    setItemDelegate(new VisibleTextDelegate(this));
    setHeader(new PlainHeader(this));
}

void HoverTree::mouseMoveEvent(QMouseEvent *event)
{
    QTreeWidget::mouseMoveEvent(event);
    emit mouseMoved(event->position().toPoint());
}

void HoverTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void HoverTree::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(viewport());
        paintFocusFrame(painter, *this, viewport()->rect());
    }
}

void HoverTree::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    viewport()->update();
}

void HoverTree::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void HoverTree::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    // Scrolling moves the frame's edges with the rows; draw it afresh.
    if (hasFocus())
        viewport()->update();
}
