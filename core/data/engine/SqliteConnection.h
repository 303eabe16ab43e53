#pragma once

#include "core/errors/AppError.h"

#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <memory>

struct sqlite3;
class QTemporaryDir;

// The engine's connection to one database file, shared by the Database that
// opened it and the recordsets opened on it, so that a recordset can tell
// when its database has been closed.
//
// The engine's work on the connection (preparing and stepping queries) has a
// time budget: a query that runs past it is stopped, so that a view over an
// endless query cannot freeze the window. One step can still be long and
// large (a view that builds a value of gigabytes), so the engine also builds
// no value longer than MaxValueBytes, the engine's memory has a ceiling, and
// the values that one connection hands out have a total budget.
class SqliteConnection
{
public:
    // Far above any fact about a country; a value longer than this is refused
    // by the engine before it is built.
    static constexpr int MaxValueBytes = 16 * 1024 * 1024;
    // The engine's memory in the whole program.
    static constexpr qint64 MaxEngineBytes = qint64(256) << 20;
    // All values read through one connection, that is one list load or one page.
    static constexpr qint64 MaxReadBytes = qint64(64) << 20;

    // privateFolder, when given, holds the copy that handle works on; it is
    // removed after the connection has closed.
    SqliteConnection(sqlite3 *handle, QString path, std::chrono::milliseconds timeLimit,
                     std::unique_ptr<QTemporaryDir> privateFolder = {});
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    // Null once closed.
    sqlite3 *handle() const { return m_handle; }
    const QString &path() const { return m_path; }
    std::chrono::milliseconds timeLimit() const { return m_timeLimit; }
    // Statements still open keep the engine's side alive until they are
    // finalized; they are no longer usable through this connection.
    void close();
    // The error for a failure that the engine reported with resultCode on
    // this connection.
    AppError error(int resultCode) const;
    // Counts bytes of values handed out; throws once the total passes MaxReadBytes.
    void countRead(qint64 bytes);

    // Counts the engine's time while it lives; time spent elsewhere (a box
    // the user reads between two rows) does not count.
    class EngineWork
    {
    public:
        explicit EngineWork(SqliteConnection &connection);
        ~EngineWork();
        EngineWork(const EngineWork &) = delete;
        EngineWork &operator=(const EngineWork &) = delete;

    private:
        SqliteConnection &m_connection;
    };

private:
    static int progress(void *connection);
    bool overTime() const;

    sqlite3 *m_handle;
    QString m_path;
    std::chrono::milliseconds m_timeLimit;
    qint64 m_spentMs = 0;
    qint64 m_readBytes = 0;
    QElapsedTimer m_clock;
    std::unique_ptr<QTemporaryDir> m_privateFolder;
};
