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

// The item view's own focus handlers draw every row again, and the focus
// comes back with every click from another window. What they do besides is
// done here: a list taking the focus by the keyboard without a current row
// makes its first row current, and no row is edited in place.
void HoverTree::focusInEvent(QFocusEvent *event)
{
    if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason) {
        const QModelIndex first = moveCursor(MoveNext, Qt::NoModifier);
        if (first.isValid() && (first.flags() & Qt::ItemIsEnabled))
            selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    }
    focusChanged();
}

void HoverTree::focusOutEvent(QFocusEvent *)
{
    focusChanged();
}

void HoverTree::focusChanged()
{
    setAttribute(Qt::WA_InputMethodEnabled, currentIndex().flags() & Qt::ItemIsEditable);
    // The frame around the rows, for styles that mark a list with the focus.
    update(QRegion(rect()).subtracted(QRegion(viewport()->geometry())));
    viewport()->update(focusMarks());
}

// The frame's bands, the current row and the selected ones: what the focus
// and the window's activation change.
QRegion HoverTree::focusMarks() const
{
    const QRect all = viewport()->rect();
    QRegion marks = focusFrameBands(all);
    const auto addRow = [&](const QModelIndex &index) {
        const QRect row = visualRect(index);
        if (row.isValid())
            marks += QRect(all.left(), row.top(), all.width(), row.height());
    };
    addRow(currentIndex());
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        addRow(index);
    return marks;
}

bool HoverTree::viewportEvent(QEvent *event)
{
    // Item views draw every row again when their window becomes active or
    // not, for the colours of an inactive window; with the same colours
    // either way only the focus marks change.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        && palette().isEqual(QPalette::Active, QPalette::Inactive)) {
        viewport()->update(focusMarks());
        return QAbstractScrollArea::viewportEvent(event);
    }
    return QTreeWidget::viewportEvent(event);
}

void HoverTree::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    // Scrolling moves the frame's edges with the rows; draw it afresh.
    if (hasFocus())
        viewport()->update();
}
