/*
 * Gives the shared SQLite helpers their bodies: the deleter behind Sqlite::Statement, a binder
 * that picks SQLite's bind call from the value's DaoType, and text helpers that fold or quote
 * names for SQL built as text. None of them keeps state.
 */
#include "core/data/engine/SqliteStatement.h"

#include "core/data/DaoType.h"

#include <sqlite3.h>

namespace Sqlite {

void Finalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

int bind(sqlite3_stmt *statement, int position, const QVariant &value)
{
    // Every invalid QVariant, and a null one of any type, becomes SQL Null before DaoType is asked
    // about it.
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(statement, position);
    // The value's kind as the data layer reads it back.
    switch (DaoType::fromValue(value)) {
    case DaoType::Boolean:
    case DaoType::Long:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case DaoType::Double:
        return sqlite3_bind_double(statement, position, value.toDouble());
    case DaoType::LongBinary: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, because the local QByteArray is freed
        // when this returns.
        return sqlite3_bind_blob64(statement, position, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, position, text.constData(), sqlite3_uint64(text.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

QString foldedName(QStringView name)
{
    QString folded = name.toString();
    for (QChar &c : folded) {
        // Only A to Z change, matching the engine's ASCII-only rule: "ÉTAT" folds to "État".
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return folded;
}

QString quotedIdentifier(const QString &name)
{
    QString quoted = name;
    // Doubling is SQL's escape inside a quoted name: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString quotedColumn(const QString &column)
{
    QString quoted = column;
    quoted.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + quoted + QLatin1Char('`');
}

}
