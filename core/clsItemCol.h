#pragma once

#include "core/ElementList.h"
#include "core/clsItemEl.h"

#include <QString>
#include <QVariant>

#include <memory>

// The tabs of the display template, counted from 1.
class clsItemCol
{
public:
    // Appends a new tab entry and returns it.
    std::shared_ptr<clsItemEl> Add(const QString &FieldName, qint32 LineNumber);
    void Clear();
    // AppError 6 above 32,767 elements.
    qint16 Count() const;
    // Index: a position from 1 (AppError 9 outside 1..Count); anything that is
    // not a number is a key, and no entry has one (AppError 5).
    std::shared_ptr<clsItemEl> Item(const QVariant &Index) const;
    void Remove(const QVariant &Index);

private:
    ElementList<clsItemEl> m_items;
};
