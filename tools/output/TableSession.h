#pragma once

#include "core/data/engine/SqliteStatement.h"
#include "tools/files/ImportError.h"

#include <QString>

#include <memory>

struct sqlite3;

// One writing session on a database the importer has already made: the
// tables written after the main one (shapes, regions and years, names in
// other languages) open it, fill it in one transaction and close it. Every
// failure becomes an ImportError naming the file and what was being written;
// a session dropped before commit() leaves the file as it was.
class TableSession
{
public:
    // `what` completes "the ... cannot be written", e.g. "shapes".
    TableSession(const QString &databasePath, const QString &what);

    void exec(const QString &sql);
    Sqlite::Statement prepare(const QString &sql);
    // Runs a statement whose values are bound, then readies it for the next row.
    void step(sqlite3_stmt *statement);
    void commit();

    ImportError failure() const;

private:
    struct Closer
    {
        void operator()(sqlite3 *db) const;
    };

    QString m_path;
    QString m_what;
    std::unique_ptr<sqlite3, Closer> m_db;
};
