#pragma once

#include "core/template/ElementCollection.h"
#include "core/template/clsItemEl.h"

#include <QString>

#include <memory>

// The tabs of the display template, counted from 1.
class clsItemCol : public ElementCollection<clsItemEl>
{
public:
    // Appends a new tab entry and returns it.
    std::shared_ptr<clsItemEl> Add(const QString &FieldName, qint32 LineNumber);
};
