#pragma once

#include "toolkit/ShownText.h"

#include <QString>
#include <QTreeWidgetItem>

// A row of the page as copied text: "Field<TAB>Value", without the indent
// of a sub-field or the blank that ends a value without unit, each text
// whole even where the list shows it cut.
inline QString pageRowText(const QTreeWidgetItem &row)
{
    return ShownText::wholeText(row, 0).trimmed() + QLatin1Char('\t') + ShownText::wholeText(row, 1).trimmed();
}
