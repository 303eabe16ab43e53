/*
 * Maps a column's declared type name, or for an untyped column its value, to a DAO type code. A
 * declared name is cut at its size suffix, tidied and upper-cased, then looked up in a table of
 * names used by Jet-era and SQLite files. Only a name missing from that table gets the code from
 * SQLite's affinity rules. isNumber then tells which of the resulting codes count as numbers.
 */
#include "core/data/DaoType.h"

#include <QString>

#include <array>

namespace DaoType {

namespace {

// One known type name and the code it gets. The name is upper-case because lookups compare it with
// an upper-cased key.
struct Entry
{
    QLatin1StringView name;
    int code;
};

// Type names that files made for Jet-era tools and for SQLite commonly use.
constexpr std::array knownNames{
        Entry{QLatin1StringView("BIT"), Boolean},
        Entry{QLatin1StringView("BOOLEAN"), Boolean},
        Entry{QLatin1StringView("YESNO"), Boolean},
        Entry{QLatin1StringView("LOGICAL"), Boolean},
        Entry{QLatin1StringView("BYTE"), Byte},
        Entry{QLatin1StringView("TINYINT"), Byte},
        Entry{QLatin1StringView("SHORT"), Integer},
        Entry{QLatin1StringView("SMALLINT"), Integer},
        Entry{QLatin1StringView("INTEGER2"), Integer},
        Entry{QLatin1StringView("LONG"), Long},
        Entry{QLatin1StringView("INT"), Long},
        Entry{QLatin1StringView("INTEGER"), Long},
        Entry{QLatin1StringView("INTEGER4"), Long},
        Entry{QLatin1StringView("COUNTER"), Long},
        Entry{QLatin1StringView("AUTOINCREMENT"), Long},
        Entry{QLatin1StringView("CURRENCY"), Currency},
        Entry{QLatin1StringView("MONEY"), Currency},
        Entry{QLatin1StringView("SINGLE"), Single},
        Entry{QLatin1StringView("REAL"), Single},
        Entry{QLatin1StringView("FLOAT4"), Single},
        Entry{QLatin1StringView("DOUBLE"), Double},
        Entry{QLatin1StringView("FLOAT"), Double},
        Entry{QLatin1StringView("FLOAT8"), Double},
        Entry{QLatin1StringView("NUMERIC"), Double},
        Entry{QLatin1StringView("DECIMAL"), Double},
        Entry{QLatin1StringView("NUMBER"), Double},
        Entry{QLatin1StringView("DATETIME"), Date},
        Entry{QLatin1StringView("DATE"), Date},
        Entry{QLatin1StringView("TIME"), Date},
        Entry{QLatin1StringView("TIMESTAMP"), Date},
        Entry{QLatin1StringView("TEXT"), Text},
        Entry{QLatin1StringView("VARCHAR"), Text},
        Entry{QLatin1StringView("CHAR"), Text},
        Entry{QLatin1StringView("NVARCHAR"), Text},
        Entry{QLatin1StringView("BINARY"), Binary},
        Entry{QLatin1StringView("VARBINARY"), Binary},
        Entry{QLatin1StringView("GUID"), Guid},
        Entry{QLatin1StringView("UNIQUEIDENTIFIER"), Guid},
        Entry{QLatin1StringView("BLOB"), LongBinary},
        Entry{QLatin1StringView("LONGBINARY"), LongBinary},
        Entry{QLatin1StringView("OLEOBJECT"), LongBinary},
        Entry{QLatin1StringView("MEMO"), Memo},
        Entry{QLatin1StringView("LONGTEXT"), Memo},
        Entry{QLatin1StringView("NOTE"), Memo},
};

// SQLite's column affinity rules, in its order of precedence.
int fromAffinity(const QString &name)
{
    // These are substring tests on the upper-cased key, so "BIGINT" and "MEDIUMINT" both contain
    // INT.
    const auto has = [&name](const char *part) { return name.contains(QLatin1StringView(part)); };
    // INT is tested first, so a name holding more than one part, such as "CHARINT", becomes Long
    // rather than Text.
    if (has("INT"))
        return Long;
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return Text;
    if (has("BLOB"))
        return LongBinary;
    // Names with none of the parts, such as "BOOL" or "DATETIME2", also come out Double.
    return Double; // REAL, FLOA, DOUB and NUMERIC affinity alike
}

} // namespace

int fromDeclaredType(QStringView declaredType)
{
    QStringView name = declaredType;
    // Only the part before the first parenthesis counts: "VARCHAR(255)" and "DECIMAL(10,2)" are
    // looked up as VARCHAR and DECIMAL, and "(10)" leaves an empty name.
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open >= 0)
        name = name.first(open);
    // "DOUBLE  PRECISION" and "double precision" are the same name.
    const QString key = name.toString().simplified().toUpper();
    // Blank declarations, and those that begin with a parenthesis, have no type.
    if (key.isEmpty())
        return None;
    // Only exact whole-name matches count. "INT8" is not in the table, so it goes to the affinity
    // rules, contains INT and gives Long.
    for (const Entry &entry : knownNames) {
        if (key == entry.name)
            return entry.code;
    }
    // "DOUBLE PRECISION" is not in the table and holds none of INT, CHAR, CLOB, TEXT or BLOB, so
    // it gives Double.
    return fromAffinity(key);
}

int fromValue(const QVariant &value)
{
    // Null is checked before the type, so a null integer still counts as Text.
    if (!value.isValid() || value.isNull())
        return Text;
    switch (value.metaType().id()) {
    // Bool has its own case, so yes/no values are not taken for integers.
    case QMetaType::Bool:
        return Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return Long;
    case QMetaType::Double:
    case QMetaType::Float:
        return Double;
    case QMetaType::QByteArray:
        return LongBinary;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return Date;
    // Strings and every other type, such as a character or a UUID, fall to Text.
    default:
        return Text;
    }
}

bool isNumber(int code)
{
    // Date, Boolean, Text, Memo, the binary codes, Guid and None are not numbers.
    switch (code) {
    case Byte:
    case Integer:
    case Long:
    case Currency:
    case Single:
    case Double:
        return true;
    default:
        return false;
    }
}

} // namespace DaoType
