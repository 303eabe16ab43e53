#pragma once

#include "core/clsFieldEl.h"

#include <QString>

#include <memory>

// One tab of the main window: its caption and its fields.
class clsItemEl
{
public:
    // Created empty on first read, so it is never null.
    std::shared_ptr<clsFieldCol> Fields() const;
    void setFields(std::shared_ptr<clsFieldCol> fields);

    QString FieldName;
    // The template line that made the tab, the first line being 1.
    qint32 LineNumber = 0;

private:
    mutable std::shared_ptr<clsFieldCol> m_fields;
};
