/*
 * Holds field elements and leaves storage and indexing by variant to m_items. Add builds a shared
 * element from a name, trailer and precision and appends it.
 */
#include "core/clsFieldCol.h"

std::shared_ptr<clsFieldEl> clsFieldCol::Add(const QString &Name, const QString &Trailer, qint16 Precision)
{
    auto element = std::make_shared<clsFieldEl>();
    element->Name = Name;
    element->Trailer = Trailer;
    element->Precision = Precision;
    return m_items.append(std::move(element));
}

void clsFieldCol::Clear()
{
    m_items.clear();
}

qint16 clsFieldCol::Count() const
{
    return m_items.count();
}

std::shared_ptr<clsFieldEl> clsFieldCol::Item(const QVariant &Index) const
{
    return m_items.item(Index);
}

void clsFieldCol::Remove(const QVariant &Index)
{
    m_items.remove(Index);
}
