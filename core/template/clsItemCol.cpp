/*
 * Add creates a tab entry with its caption and template line number, then appends it.
 */
#include "core/template/clsItemCol.h"

std::shared_ptr<clsItemEl> clsItemCol::Add(const QString &FieldName, qint32 LineNumber)
{
    auto element = std::make_shared<clsItemEl>();
    element->FieldName = FieldName;
    element->LineNumber = LineNumber;
    return append(std::move(element));
}
