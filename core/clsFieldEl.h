#pragma once

#include "core/clsFieldCol.h"

#include <QString>

#include <memory>

// One row of a tab: a database column with its decimals and unit text, or
// a group heading whose sub-fields are in Fields.
class clsFieldEl
{
public:
    // Created empty on first read, so it is never null.
    std::shared_ptr<clsFieldCol> Fields() const;
    void setFields(std::shared_ptr<clsFieldCol> fields);

    QString Name;
    QString Trailer;
    qint16 Precision = 0;

private:
    mutable std::shared_ptr<clsFieldCol> m_fields;
};
