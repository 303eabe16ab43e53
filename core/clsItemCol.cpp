/*
 * Keeps the template's tabs in an ElementList: Add fills a new clsItemEl with its caption and
 * template line and appends it, while counting, lookup and removal go straight to that list, whose
 * errors reach the caller uncaught.
 */
#include "core/clsItemCol.h"

std::shared_ptr<clsItemEl> clsItemCol::Add(const QString &FieldName, qint32 LineNumber)
{
    auto element = std::make_shared<clsItemEl>();
    element->FieldName = FieldName;
    element->LineNumber = LineNumber;
    return m_items.append(std::move(element));
}

void clsItemCol::Clear()
{
    m_items.clear();
}

qint16 clsItemCol::Count() const
{
    return m_items.count();
}

std::shared_ptr<clsItemEl> clsItemCol::Item(const QVariant &Index) const
{
    return m_items.item(Index);
}

void clsItemCol::Remove(const QVariant &Index)
{
    m_items.remove(Index);
}
