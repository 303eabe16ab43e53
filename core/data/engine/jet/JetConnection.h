#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A Jet file seen through SQLite: an in-memory connection into which each
// table that a query names is brought, read-only, from the file's tables
// (JetReader, kept by a JetTableCache). The query text then runs unchanged.
namespace JetConnection {

// An empty connection of that kind, or an SQLite result code.
int open(sqlite3 **handle);

// sqlite3_prepare_v2 on handle, after bringing in every table of the Jet file
// at jetPath that sql names and handle lacks. A table the file does not have
// leaves SQLite's own "no such table" error. Errors of reading the file are
// thrown as AppError.
int prepare(sqlite3 *handle, const QString &jetPath, const QByteArray &sql, sqlite3_stmt **statement,
            const char **tail);

} // namespace JetConnection
