#include "core/data/engine/Database.h"

#include "core/data/engine/DataError.h"
#include "core/data/engine/DatabaseFile.h"
#include "core/data/engine/SqliteConnection.h"
#include "core/data/engine/jet/JetConnection.h"

#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Long enough for a lock held by another reader-writer to pass, short
// enough that a stuck lock does not freeze the window.
constexpr int BusyTimeoutMs = 250;

} // namespace

Database::Database(std::shared_ptr<SqliteConnection> connection, QString jetPath)
    : m_connection(std::move(connection)), m_jetPath(std::move(jetPath))
{
}

Database::Database(Database &&other) noexcept = default;

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        close();
        m_connection = std::move(other.m_connection);
        m_jetPath = std::move(other.m_jetPath);
    }
    return *this;
}

Database::~Database()
{
    close();
}

Database Database::open(const QString &path, std::chrono::milliseconds timeLimit)
{
    DatabaseFile file = DatabaseFile::prepare(path);
    if (file.isJet())
        return openJet(path, file.absolutePath(), timeLimit);

    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open_v2(file.engineName().constData(), &handle, file.openFlags(), nullptr);
    auto connection = std::make_shared<SqliteConnection>(handle, path, timeLimit, file.takePrivateFolder());
    if (rc != SQLITE_OK)
        throw connection->error(handle ? sqlite3_extended_errcode(handle) : rc);
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    // A private copy is opened for writing, so that the engine can finish a
    // stopped writer's work there; the queries themselves never write.
    sqlite3_exec(handle, "pragma query_only = 1", nullptr, nullptr, nullptr);
    return Database(std::move(connection));
}

// A Jet file is read through an in-memory SQLite connection that takes in its
// tables as the queries name them.
Database Database::openJet(const QString &path, const QString &absolutePath, std::chrono::milliseconds timeLimit)
{
    sqlite3 *handle = nullptr;
    const int rc = JetConnection::open(&handle);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(handle);
        throw DataError::fromEngine(rc, QString(), path);
    }
    sqlite3_extended_result_codes(handle, 1);
    return Database(std::make_shared<SqliteConnection>(handle, path, timeLimit), absolutePath);
}

Recordset Database::openRecordset(const QString &sql)
{
    if (!isOpen())
        throw DataError::objectInvalid();
    sqlite3 *handle = m_connection->handle();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    const char *tail = nullptr;
    int rc = SQLITE_OK;
    if (m_jetPath.isEmpty()) {
        SqliteConnection::EngineWork work(*m_connection);
        rc = sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, &tail);
    } else {
        // The time of reading the Jet file's tables does not count.
        rc = JetConnection::prepare(handle, m_jetPath, text, &statement, &tail);
    }
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw m_connection->error(sqlite3_extended_errcode(handle));
    }
    if (!statement)
        throw DataError::invalidSql();
    // One query per recordset: a further statement after it is refused
    // rather than left unrun; blanks and comments may follow.
    const char *end = text.constData() + text.size();
    if (tail && tail < end) {
        sqlite3_stmt *next = nullptr;
        const int nextRc = sqlite3_prepare_v2(handle, tail, int(end - tail), &next, nullptr);
        const bool more = nextRc != SQLITE_OK || next;
        sqlite3_finalize(next);
        if (more) {
            sqlite3_finalize(statement);
            throw DataError::charactersAfterEnd();
        }
    }
    return Recordset(m_connection, statement);
}

void Database::close()
{
    if (m_connection) {
        m_connection->close();
        m_connection.reset();
    }
}

bool Database::isOpen() const
{
    return m_connection && m_connection->handle();
}

QString Database::path() const
{
    return m_connection ? m_connection->path() : QString();
}
