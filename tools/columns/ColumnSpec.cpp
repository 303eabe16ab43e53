#include "tools/columns/ColumnSpec.h"

#include "core/data/CountrySchema.h"

const char *declaredTypeName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Text:
        return DeclaredType::Text.data();
    case ValueKind::Memo:
        // LONGTEXT rather than MEMO: both mean a memo to the data layer, but
        // SQLite gives MEMO numeric affinity and would turn a memo such as
        // "1.50" into the number 1.5.
        return DeclaredType::LongText.data();
    case ValueKind::Double:
        return DeclaredType::Double.data();
    case ValueKind::Currency:
        return DeclaredType::Currency.data();
    case ValueKind::Short:
        return DeclaredType::Short.data();
    case ValueKind::Long:
        return DeclaredType::Long.data();
    }
    return DeclaredType::Text.data();
}

bool isNumeric(ValueKind kind)
{
    return kind != ValueKind::Text && kind != ValueKind::Memo;
}

QString ColumnSpec::source() const
{
    QString path = section + u'/' + field;
    if (!slot.isEmpty())
        path += u'/' + slot;
    return path;
}
