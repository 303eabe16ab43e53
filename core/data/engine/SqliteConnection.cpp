#include "core/data/engine/SqliteConnection.h"

#include "core/data/engine/DataError.h"

#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Virtual machine steps between two looks at the clock: often enough to stop
// within a few milliseconds of the limit, rare enough to cost nothing.
constexpr int ProgressInterval = 1000;

// The ceiling is the engine's, for the whole program: set once, before the
// first connection does any work.
void limitEngineMemory()
{
    static const bool once = [] {
        sqlite3_hard_heap_limit64(SqliteConnection::MaxEngineBytes);
        return true;
    }();
    (void)once;
}

} // namespace

SqliteConnection::SqliteConnection(sqlite3 *handle, QString path, std::chrono::milliseconds timeLimit,
                                   std::unique_ptr<QTemporaryDir> privateFolder)
    : m_handle(handle), m_path(std::move(path)), m_timeLimit(timeLimit), m_privateFolder(std::move(privateFolder))
{
    limitEngineMemory();
    if (m_handle) {
        sqlite3_progress_handler(m_handle, ProgressInterval, &SqliteConnection::progress, this);
        sqlite3_limit(m_handle, SQLITE_LIMIT_LENGTH, MaxValueBytes);
    }
}

SqliteConnection::~SqliteConnection()
{
    close();
}

void SqliteConnection::close()
{
    if (m_handle) {
        sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
        // The _v2 form defers the close until the last statement is finalized.
        sqlite3_close_v2(m_handle);
        m_handle = nullptr;
    }
}

AppError SqliteConnection::error(int resultCode) const
{
    if ((resultCode & 0xff) == SQLITE_INTERRUPT)
        return DataError::queryStopped(m_path, m_timeLimit.count());
    if ((resultCode & 0xff) == SQLITE_TOOBIG)
        return DataError::valueTooLarge(m_path, MaxValueBytes >> 20);
    if ((resultCode & 0xff) == SQLITE_NOMEM)
        return DataError::queryTooLarge(m_path, MaxEngineBytes >> 20);
    const QString message = m_handle ? QString::fromUtf8(sqlite3_errmsg(m_handle)) : QString();
    return DataError::fromEngine(resultCode, message, m_path);
}

void SqliteConnection::countRead(qint64 bytes)
{
    m_readBytes += bytes;
    if (m_readBytes > MaxReadBytes)
        throw DataError::resultTooLarge(m_path, MaxReadBytes >> 20);
}

int SqliteConnection::progress(void *connection)
{
    // A non-zero answer makes the engine stop the statement with SQLITE_INTERRUPT.
    return static_cast<const SqliteConnection *>(connection)->overTime() ? 1 : 0;
}

bool SqliteConnection::overTime() const
{
    const qint64 running = m_clock.isValid() ? m_clock.elapsed() : 0;
    return m_spentMs + running > m_timeLimit.count();
}

SqliteConnection::EngineWork::EngineWork(SqliteConnection &connection) : m_connection(connection)
{
    m_connection.m_clock.start();
}

SqliteConnection::EngineWork::~EngineWork()
{
    m_connection.m_spentMs += m_connection.m_clock.elapsed();
    m_connection.m_clock.invalidate();
}
