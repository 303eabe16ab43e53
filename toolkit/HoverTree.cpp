#include "toolkit/HoverTree.h"

#include <QMouseEvent>

HoverTree::HoverTree(QWidget *parent) : QTreeWidget(parent)
{
    setMouseTracking(true);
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
