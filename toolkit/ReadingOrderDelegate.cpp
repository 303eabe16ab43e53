/*
 * Wraps a view cell's text in left-to-right isolate marks, before the base delegate draws it, when
 * the window runs right to left and the text does not.
 */
#include "toolkit/ReadingOrderDelegate.h"

namespace {

constexpr QChar LeftToRightIsolate(0x2066);
constexpr QChar PopDirectionalIsolate(0x2069);

} // namespace

QString ReadingOrderDelegate::inOwnOrder(const QString &text, Qt::LayoutDirection window)
{
    // Empty text and text already right to left are returned as they are.
    if (window != Qt::RightToLeft || text.isEmpty() || text.isRightToLeft())
        return text;
    return LeftToRightIsolate + text + PopDirectionalIsolate;
}

void ReadingOrderDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = inOwnOrder(option->text, option->direction);
}
