#include "toolkit/HoverTree.h"

#include "toolkit/FocusFrame.h"
#include "toolkit/PlainHeader.h"
#include "toolkit/VisibleTextDelegate.h"

#include <QHeaderView>
#include <QMouseEvent>

HoverTree::HoverTree(QWidget *parent) : QTreeWidget(parent)
{
    setMouseTracking(true);
    setItemDelegate(new VisibleTextDelegate(this));
    // The tree's own header's settings (the last section stretched, sections
    // movable, left aligned) carry over.
    const QHeaderView *own = header();
    auto *plain = new PlainHeader(this);
    plain->setStretchLastSection(own->stretchLastSection());
    plain->setSectionsMovable(own->sectionsMovable());
    plain->setSectionsClickable(own->sectionsClickable());
    plain->setHighlightSections(own->highlightSections());
    plain->setDefaultAlignment(own->defaultAlignment());
    setHeader(plain);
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
