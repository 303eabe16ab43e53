#pragma once

#include <QByteArray>

// The kinds of database file the viewer reads, told apart by their first
// bytes.
enum class DatabaseFormat { Sqlite, Jet, Unknown };

// header: the file's first bytes (at least 32 of them when the file has
// them). An empty file counts as SQLite, to which it is an empty database.
DatabaseFormat databaseFormatOf(const QByteArray &header);
