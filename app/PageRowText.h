#pragma once

#include <QString>
#include <QTreeWidgetItem>

// A row of the page as copied text: "Field<TAB>Value", without the indent
// of a sub-field or the blank that ends a value without unit.
inline QString pageRowText(const QTreeWidgetItem &row)
{
    return row.text(0).trimmed() + QLatin1Char('\t') + row.text(1).trimmed();
}
