#pragma once

#include "core/ElementList.h"

#include <QString>
#include <QVariant>

#include <memory>

class clsFieldEl;

// The fields of a tab, or the sub-fields of a group, counted from 1.
class clsFieldCol
{
public:
    // Appends a new field entry and returns it.
    std::shared_ptr<clsFieldEl> Add(const QString &Name, const QString &Trailer, qint16 Precision);
    void Clear();
    // AppError 6 above 32,767 elements.
    qint16 Count() const;
    // Index: a position from 1 (AppError 9 outside 1..Count); anything that is
    // not a number is a key, and no entry has one (AppError 5).
    std::shared_ptr<clsFieldEl> Item(const QVariant &Index) const;
    void Remove(const QVariant &Index);

private:
    ElementList<clsFieldEl> m_items;
};

// Callers walking a collection need the element too.
#include "core/clsFieldEl.h"
