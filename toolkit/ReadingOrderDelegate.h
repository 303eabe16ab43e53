#pragma once

#include <QStyledItemDelegate>

// Draws each cell's text in its own reading order. The facts are English
// whatever the interface's language; in a right-to-left window a cell is a
// right-to-left paragraph, so "28 July 1821 (from Spain)" would read
// "July 1821 (from Spain) 28" and "$304.1 billion" "billion $304.1". A text
// that runs the other way is isolated as a unit of its own, still aligned
// as the window aligns it; its ellipsis then ends it where it was cut.
class ReadingOrderDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // `text` isolated in left-to-right order where a right-to-left window
    // would turn it round; unchanged otherwise.
    static QString inOwnOrder(const QString &text, Qt::LayoutDirection window);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
