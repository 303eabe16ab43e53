/*
 * Opens an existing SQLite database read-write and begins a transaction at once, so every exec,
 * prepared statement and step of the session belongs to one transaction that commit() ends. Each
 * SQLite error goes through failure(), which wraps the path, the subject and SQLite's own message
 * into an ImportError.
 */
#include "tools/output/TableSession.h"

#include <QFile>

#include <sqlite3.h>

void TableSession::Closer::operator()(sqlite3 *db) const
{
    sqlite3_close(db);
}

TableSession::TableSession(const QString &databasePath, const QString &what) : m_path(databasePath), m_what(what)
{
    sqlite3 *raw = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file fails here instead of becoming a new empty
    // database.
    const int opened =
            sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Kept even when opening failed: the handle carries the message that failure() reads, and
    // Closer frees it.
    m_db.reset(raw);
    if (opened != SQLITE_OK)
        throw failure();
    exec(QStringLiteral("BEGIN"));
}

void TableSession::exec(const QString &sql)
{
    if (sqlite3_exec(m_db.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw failure();
}

Sqlite::Statement TableSession::prepare(const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw failure();
    return Sqlite::Statement(statement);
}

void TableSession::step(sqlite3_stmt *statement)
{
    // Only SQLITE_DONE counts, so a statement that yields a row also throws; resetting and
    // clearing afterwards lets the next row bind fresh values.
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw failure();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void TableSession::commit()
{
    exec(QStringLiteral("COMMIT"));
}

ImportError TableSession::failure() const
{
    return ImportError(
            QStringLiteral("%1: the %2 cannot be written: %3")
                    .arg(m_path, m_what, QString::fromUtf8(m_db ? sqlite3_errmsg(m_db.get()) : "out of memory")));
}
