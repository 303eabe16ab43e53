#pragma once

#include "core/template/ElementCollection.h"

#include <QString>

#include <memory>

class clsFieldEl;

// The fields of a tab, or the sub-fields of a group, counted from 1.
class clsFieldCol : public ElementCollection<clsFieldEl>
{
public:
    // Appends a new field entry and returns it.
    std::shared_ptr<clsFieldEl> Add(const QString &Name, const QString &Trailer, qint16 Precision);
};

// Callers walking a collection need the element too.
#include "core/template/clsFieldEl.h"
