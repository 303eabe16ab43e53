#pragma once

#include "core/data/engine/Recordset.h"

#include <QString>

#include <chrono>
#include <memory>

class SqliteConnection;

// One database file opened for reading: an SQLite file, or a Jet (.mdb) file
// whose tables are read by a helper process and queried the same way. The file is never created, written
// or locked for writing, and no journal or other file appears beside it.
// Closing (or destroying) the database also ends the recordsets opened on it.
// The engine's work on one opened database has a time limit, after which
// the running query is stopped.
class Database
{
public:
    static constexpr std::chrono::milliseconds DefaultTimeLimit{3000};

    // Errors: 3024 when no file is at path, 3343 when the file is not a
    // database, 3051 when it cannot be opened. A Jet file is read at the
    // first query that names its tables (JetReader gives its errors).
    static Database open(const QString &path, std::chrono::milliseconds timeLimit = DefaultTimeLimit);

    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Runs sql, a single statement, and returns its rows positioned on the
    // first one (or at end-of-file). Errors: 3078 for a missing table, 3061
    // for a column the query names but the table lacks, 3343 for a file that
    // is not a database, others as the engine reports them.
    Recordset openRecordset(const QString &sql);
    void close();
    bool isOpen() const;
    QString path() const;
    // Whether the file is a Jet file: it has only the tables of its own
    // making, none of the importer's.
    bool isJet() const { return !m_jetPath.isEmpty(); }

private:
    explicit Database(std::shared_ptr<SqliteConnection> connection, QString jetPath = QString());
    static Database openJet(const QString &path, const QString &absolutePath,
                            std::chrono::milliseconds timeLimit);

    std::shared_ptr<SqliteConnection> m_connection;
    QString m_jetPath; // empty for an SQLite file
};
