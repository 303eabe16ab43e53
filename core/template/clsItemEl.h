#pragma once

#include "core/template/SubFields.h"
#include "core/template/clsFieldEl.h"

#include <QString>

// One tab of the main window: its caption and its fields.
class clsItemEl : public SubFields
{
public:
    QString FieldName;
    // The template line that made the tab, the first line being 1.
    qint32 LineNumber = 0;
};
