/*
 * Measures a header section as QHeaderView does, but in the section's own font rather than a bold
 * one: it fills a style option from the model's size hint, font, text and icon, and asks the style
 * for the section's size.
 */
#include "toolkit/PlainHeader.h"

#include <QStyleOptionHeader>

QSize PlainHeader::sectionSizeFromContents(int logicalIndex) const
{
    // With no model, or where sections may be highlighted and so drawn bold, the base measurement
    // is the one wanted.
    if (!model() || highlightSections())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    ensurePolished();
    const QVariant hint = model()->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
    if (hint.isValid())
        return hint.toSize();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    const QVariant font = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    option.fontMetrics = QFontMetrics(font.canConvert<QFont>() ? font.value<QFont>() : this->font());
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QVariant icon = model()->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    option.icon = icon.value<QIcon>();
    if (option.icon.isNull())
        option.icon = icon.value<QPixmap>();
    // Room for an indicator is kept whichever way the sort runs; the direction given only makes
    // the style count one.
    if (isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}
