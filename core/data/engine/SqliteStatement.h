#pragma once

#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3_stmt;

// The small pieces every writer of an SQLite file needs: a prepared
// statement that finalizes itself, a value bound by its type, and a name
// quoted as an identifier.
namespace Sqlite {

struct Finalizer
{
    void operator()(sqlite3_stmt *statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Binds `value` at `position` (from 1): Null for a null or invalid value,
// whole numbers and booleans as integers, floating-point numbers as reals,
// bytes as a blob and anything else as UTF-8 text. Returns SQLite's code.
int bind(sqlite3_stmt *statement, int position, const QVariant &value);

// The name with its ASCII letters in lower case: the engine matches
// identifiers, and so table and column names, with ASCII case ignored.
QString foldedName(QStringView name);

// `name` in double quotes, its own double quotes doubled.
QString quotedIdentifier(const QString &name);

// A column name in backquotes, its own backquotes doubled. Unlike double
// quotes, backquotes never turn an unknown name into a text constant: a
// missing column stays an error.
QString quotedColumn(const QString &column);

}
