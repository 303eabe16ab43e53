#pragma once

#include <QString>

struct sqlite3;

// The engine's connection to one database file, shared by the Database that
// opened it and the recordsets opened on it, so that a recordset can tell
// when its database has been closed.
class SqliteConnection
{
public:
    SqliteConnection(sqlite3 *handle, QString path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    // Null once closed.
    sqlite3 *handle() const { return m_handle; }
    const QString &path() const { return m_path; }
    // Statements still open keep the engine's side alive until they are
    // finalized; they are no longer usable through this connection.
    void close();

private:
    sqlite3 *m_handle;
    QString m_path;
};
