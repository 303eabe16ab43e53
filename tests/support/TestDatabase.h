#pragma once

#include "core/data/engine/SqliteStatement.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

// Makes small SQLite files for tests. Every function returns the empty text
// on success and the engine's message otherwise, so that
//   QCOMPARE(TestDatabase::create(path, "create table t (Id LONG)", {{1}, {2}}), QString());
// shows what went wrong.
namespace TestDatabase {

namespace Detail {

class Connection
{
public:
    explicit Connection(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_handle,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            != SQLITE_OK)
            m_error = lastError();
    }
    ~Connection() { sqlite3_close_v2(m_handle); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return m_handle; }
    const QString &error() const { return m_error; }
    QString lastError() const
    {
        return m_handle ? QString::fromUtf8(sqlite3_errmsg(m_handle)) : QStringLiteral("out of memory");
    }

    QString exec(const QString &sql) const
    {
        char *message = nullptr;
        if (sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
            return {};
        const QString error = message ? QString::fromUtf8(message) : lastError();
        sqlite3_free(message);
        return error;
    }

private:
    sqlite3 *m_handle = nullptr;
    QString m_error;
};

inline QString insert(const Connection &db, const QString &table, const QList<QVariantList> &rows)
{
    for (const QVariantList &row : rows) {
        QStringList marks;
        for (qsizetype i = 0; i < row.size(); ++i)
            marks.append(QStringLiteral("?"));
        const QByteArray sql =
                QStringLiteral("insert into %1 values (%2)").arg(table, marks.join(QLatin1Char(','))).toUtf8();
        sqlite3_stmt *raw = nullptr;
        if (sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &raw, nullptr) != SQLITE_OK)
            return db.lastError();
        Sqlite::Statement statement(raw);
        int rc = SQLITE_OK;
        for (int i = 0; i < row.size() && rc == SQLITE_OK; ++i)
            rc = Sqlite::bind(statement.get(), i + 1, row.at(i));
        if (rc == SQLITE_OK)
            rc = sqlite3_step(statement.get());
        if (rc != SQLITE_DONE)
            return db.lastError();
    }
    return {};
}

} // namespace Detail

// Runs one or more statements on the file at path, creating it if needed.
inline QString exec(const QString &path, const QString &sql)
{
    const Detail::Connection db(path);
    return db.error().isEmpty() ? db.exec(sql) : db.error();
}

// Appends rows to table (values bound by position; a null QVariant is Null).
inline QString insert(const QString &path, const QString &table, const QList<QVariantList> &rows)
{
    const Detail::Connection db(path);
    if (!db.error().isEmpty())
        return db.error();
    QString error = db.exec(QStringLiteral("begin"));
    if (error.isEmpty())
        error = Detail::insert(db, table, rows);
    if (error.isEmpty())
        return db.exec(QStringLiteral("commit"));
    db.exec(QStringLiteral("rollback"));
    return error;
}

// Replaces any file at path by a new database holding the table that
// createTable makes, filled with rows.
inline QString create(const QString &path, const QString &createTable, const QList<QVariantList> &rows = {})
{
    static const QRegularExpression tableName(
            QStringLiteral("^\\s*create\\s+table\\s+(?:if\\s+not\\s+exists\\s+)?"
                           "(\"[^\"]+\"|\\[[^\\]]+\\]|`[^`]+`|[^\\s(]+)"),
            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = tableName.match(createTable);
    if (!match.hasMatch())
        return QStringLiteral("not a create table statement: ") + createTable;
    if (QFile::exists(path) && !QFile::remove(path))
        return QStringLiteral("cannot replace ") + path;
    if (const QString error = exec(path, createTable); !error.isEmpty())
        return error;
    return insert(path, match.captured(1), rows);
}

} // namespace TestDatabase
