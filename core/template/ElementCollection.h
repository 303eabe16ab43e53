#pragma once

#include "core/errors/ClassicError.h"
#include "core/template/ElementIndex.h"

#include <QVariant>

#include <limits>
#include <memory>
#include <vector>

// What the two template collections have in common: an ordered list of
// shared element references, counted from 1, without keys. Each collection
// adds its own Add, which sets the members of a new element.
template <typename Element>
class ElementCollection
{
public:
    // Never fails, however many elements there are.
    void Clear() { m_items.clear(); }

    // AppError 6 above 32,767 elements.
    qint16 Count() const
    {
        if (m_items.size() > std::size_t(std::numeric_limits<qint16>::max()))
            throw classicError(ErrorNumber::Overflow);
        return qint16(m_items.size());
    }

    // Index: a position from 1 (AppError 9 outside 1..Count); anything that
    // is not a number is a key, and no element has one (AppError 5).
    std::shared_ptr<Element> Item(const QVariant &Index) const { return m_items[offset(Index)]; }

    void Remove(const QVariant &Index) { m_items.erase(m_items.begin() + std::ptrdiff_t(offset(Index))); }

protected:
    ElementCollection() = default;
    ~ElementCollection() = default;

    std::shared_ptr<Element> append(std::shared_ptr<Element> element)
    {
        m_items.push_back(std::move(element));
        return m_items.back();
    }

private:
    std::size_t offset(const QVariant &index) const
    {
        const qint32 position = elementPosition(index);
        if (position < 1 || std::size_t(position) > m_items.size())
            throw classicError(ErrorNumber::SubscriptOutOfRange);
        return std::size_t(position) - 1;
    }

    std::vector<std::shared_ptr<Element>> m_items;
};
