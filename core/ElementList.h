/*
 * Keeps elements in a vector and converts each 1-based QVariant index into an offset, throwing on
 * positions outside the list.
 */
#pragma once

#include "core/ClassicError.h"
#include "core/ElementIndex.h"

#include <QVariant>

#include <limits>
#include <memory>
#include <vector>

// The ordered, 1-based list of shared element references behind both
// template collections. Elements carry no key.
template <typename T>
class ElementList
{
public:
    const std::shared_ptr<T> &append(std::shared_ptr<T> element)
    {
        m_items.push_back(std::move(element));
        return m_items.back();
    }

    // Never fails, however many elements there are.
    void clear() { m_items.clear(); }

    qint16 count() const
    {
        // Above 32767 elements the count cannot fit a qint16, so it throws Overflow.
        if (m_items.size() > std::size_t(std::numeric_limits<qint16>::max()))
            throw classicError(ErrorNumber::Overflow);
        return qint16(m_items.size());
    }

    // Returns a copy of the shared pointer, so a caller's element stays alive after a later
    // remove.
    std::shared_ptr<T> item(const QVariant &index) const { return m_items[offset(index)]; }

    void remove(const QVariant &index)
    {
        // Later elements move down one place, so each of their positions drops by one.
        m_items.erase(m_items.begin() + std::ptrdiff_t(offset(index)));
    }

private:
    std::size_t offset(const QVariant &index) const
    {
        const qint32 position = elementPosition(index);
        // With three elements, index 3 gives offset 2, while 0 or 4 throws SubscriptOutOfRange.
        if (position < 1 || std::size_t(position) > m_items.size())
            throw classicError(ErrorNumber::SubscriptOutOfRange);
        return std::size_t(position) - 1;
    }

    std::vector<std::shared_ptr<T>> m_items;
};
