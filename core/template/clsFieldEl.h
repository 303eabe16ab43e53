#pragma once

#include "core/template/SubFields.h"
#include "core/template/clsFieldCol.h"

#include <QString>

// One row of a tab: a database column with its decimals and unit text, or
// a group heading whose sub-fields are in Fields.
class clsFieldEl : public SubFields
{
public:
    QString Name;
    QString Trailer;
    qint16 Precision = 0;
};
