#include "core/Database.h"

#include "core/DataError.h"
#include "core/DatabaseFormat.h"
#include "core/JetConnection.h"
#include "core/SqliteConnection.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// Long enough for a lock held by another reader-writer to pass, short
// enough that a stuck lock does not freeze the window.
constexpr int BusyTimeoutMs = 250;

// How to name the file to the engine. A file in WAL mode would make even a
// read-only connection create its -wal and -shm files; unless a writer has
// them open already, such a file is opened as immutable. That takes the URI
// form, so the path is percent-encoded there and '?' or '#' stay part of it.
struct EngineName
{
    QByteArray name;
    int flags;
};

EngineName engineName(const QString &absolutePath, const QByteArray &header)
{
    const bool walMode = header.size() >= 20 && (header.at(18) == 2 || header.at(19) == 2);
    const bool walFilesPresent = QFileInfo::exists(absolutePath + QStringLiteral("-wal"))
            && QFileInfo::exists(absolutePath + QStringLiteral("-shm"));
    const QByteArray local = QFile::encodeName(absolutePath);
    if (!walMode || walFilesPresent)
        return {local, SQLITE_OPEN_READONLY};
    return {QByteArrayLiteral("file://") + local.toPercentEncoding("/") + QByteArrayLiteral("?immutable=1"),
            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI};
}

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

Database Database::open(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        throw DataError::fileNotFound(path);
    // An absolute path also keeps a name such as "file:x" from being read as a URI.
    const QString absolutePath = info.absoluteFilePath();

    QFile file(absolutePath);
    if (!file.open(QIODevice::ReadOnly))
        throw DataError::cannotOpenFile(path);
    const QByteArray header = file.read(100);
    file.close();
    const DatabaseFormat format = databaseFormatOf(header);
    if (format == DatabaseFormat::Unknown)
        throw DataError::unrecognizedFormat(path);
    if (format == DatabaseFormat::Jet)
        return openJet(path, absolutePath);

    const EngineName engine = engineName(absolutePath, header);
    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open_v2(engine.name.constData(), &handle, engine.flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString();
        const int code = handle ? sqlite3_extended_errcode(handle) : rc;
        sqlite3_close_v2(handle);
        throw DataError::fromEngine(code, message, path);
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    return Database(std::make_shared<SqliteConnection>(handle, path));
}

// A Jet file is read through an in-memory SQLite connection that takes in its
// tables as the queries name them.
Database Database::openJet(const QString &path, const QString &absolutePath)
{
    sqlite3 *handle = nullptr;
    const int rc = JetConnection::open(&handle);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(handle);
        throw DataError::fromEngine(rc, QString(), path);
    }
    sqlite3_extended_result_codes(handle, 1);
    return Database(std::make_shared<SqliteConnection>(handle, path), absolutePath);
}

Recordset Database::openRecordset(const QString &sql)
{
    if (!isOpen())
        throw DataError::objectInvalid();
    sqlite3 *handle = m_connection->handle();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    const char *tail = nullptr;
    const int rc = m_jetPath.isEmpty()
            ? sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, &tail)
            : JetConnection::prepare(handle, m_jetPath, text, &statement, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw DataError::fromEngine(sqlite3_extended_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)),
                                    m_connection->path());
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
