#include "tools/ColumnSpec.h"

const char *declaredTypeName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Text:
        return "TEXT";
    case ValueKind::Memo:
        // LONGTEXT rather than MEMO: both mean a memo to the data layer, but
        // SQLite gives MEMO numeric affinity and would turn a memo such as
        // "1.50" into the number 1.5.
        return "LONGTEXT";
    case ValueKind::Double:
        return "DOUBLE";
    case ValueKind::Currency:
        return "CURRENCY";
    case ValueKind::Short:
        return "SHORT";
    case ValueKind::Long:
        return "LONG";
    }
    return "TEXT";
}

bool isNumeric(ValueKind kind)
{
    return kind != ValueKind::Text && kind != ValueKind::Memo;
}
