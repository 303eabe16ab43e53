/*
 * Writes the country table into a fresh SQLite file beside the target and renames it over the
 * target only after the data is committed and the file closed. write opens the ".partial" file,
 * creates the table from createTableStatement, inserts every CountryRow through one prepared
 * statement, builds the list index and commits, all inside one transaction. fail turns any SQLite
 * failure into an ImportError that carries the file, the step and the reason. TemporaryFileGuard
 * removes the partial file on every exit except a successful rename.
 */
#include "tools/output/DatabaseWriter.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/SqliteStatement.h"
#include "tools/files/ImportError.h"
#include "tools/files/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace {

struct DatabaseCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

[[noreturn]] void fail(const QString &path, sqlite3 *db, const char *what)
{
    // Read first, before the SQLite calls below can change errno.
    const int systemError = errno;
    // A null handle has no SQLite message, so it is reported as out of memory.
    QString why = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
    // "disk I/O error" alone does not say what to do; the system's words do.
    const int error = db && sqlite3_system_errno(db) != 0 ? sqlite3_system_errno(db) : systemError;
    // The low byte of an extended result code is its primary code, so every extended I/O error
    // matches SQLITE_IOERR here.
    if ((sqlite3_errcode(db) & 0xff) == SQLITE_IOERR || sqlite3_errcode(db) == SQLITE_FULL
        || sqlite3_errcode(db) == SQLITE_CANTOPEN) {
        if (error != 0)
            why += QStringLiteral(" (%1)").arg(RegularFile::lastErrorText(error));
    }
    throw ImportError(QStringLiteral("%1: %2: %3").arg(path, QString::fromUtf8(what), why));
}

void execute(sqlite3 *db, const QString &path, const QString &sql)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(path, db, "cannot write the database");
}

// An empty text is stored as Null: the viewer shows both alike, and Null is
// what the Factbook's missing values are.
void bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    Sqlite::bind(statement, index, text.isEmpty() ? QVariant() : QVariant(text));
}

// Numbers as numbers; every other value as its text.
void bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    // Only these three types go to Sqlite::bind as numbers; a bool or a string is stored as its
    // toString() text, and a null QVariant as Null.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        Sqlite::bind(statement, index, value);
        break;
    default:
        bindText(statement, index, value.isNull() ? QString() : value.toString());
        break;
    }
}

// Removes the temporary file unless the import got as far as renaming it.
class TemporaryFileGuard
{
public:
    // Removes a partial file left by an earlier run, so that sqlite3_open_v2 below starts from an
    // empty database.
    explicit TemporaryFileGuard(QString path) : m_path(std::move(path)) { QFile::remove(m_path); }
    ~TemporaryFileGuard()
    {
        // Runs on every exit, including the exceptions thrown by fail and ImportError, so a failed
        // import leaves no partial file.
        if (!m_kept)
            QFile::remove(m_path);
    }
    void keep() { m_kept = true; }

private:
    QString m_path;
    bool m_kept = false;
};

} // namespace

DatabaseWriter::DatabaseWriter(QString targetPath) : m_target(std::move(targetPath)) {}

QString DatabaseWriter::quoteIdentifier(const QString &name)
{
    return Sqlite::quotedIdentifier(name);
}

QString DatabaseWriter::createTableStatement(const QList<ColumnSpec> &columns)
{
    const auto column = [](QLatin1StringView name, QLatin1StringView type, const char *rest = "") {
        return quoteIdentifier(name) + u' ' + type + QLatin1StringView(rest);
    };
    // Four fixed columns come first: the id as primary key, the short name with NOCASE collation
    // so that comparisons and the list index ignore ASCII case, then the long name and the picture
    // name.
    QStringList parts{column(CountrySchema::Id, DeclaredType::Long, " NOT NULL PRIMARY KEY"),
                      column(CountrySchema::ShortName, DeclaredType::Text, " COLLATE NOCASE"),
                      column(CountrySchema::LongName, DeclaredType::Text),
                      column(CountrySchema::PictureName, DeclaredType::Text)};
    for (const ColumnSpec &column : columns)
        parts << quoteIdentifier(column.name) + u' ' + QString::fromLatin1(declaredTypeName(column.kind));
    // Last, so that the fact columns keep their places.
    parts << column(CountrySchema::EntityKind, DeclaredType::Text)
          << column(CountrySchema::OtherNames, DeclaredType::Text);
    // The result has columns.size() + 6 columns, the count that write() uses for its placeholders:
    // with 3 fact columns, 9.
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(CountrySchema::Table, parts.join(QStringLiteral(", ")));
}

void DatabaseWriter::write(const QList<ColumnSpec> &columns, const QList<CountryRow> &rows) const
{
    const QString temporary = m_target + QStringLiteral(".partial");
    TemporaryFileGuard guard(temporary);
    {
        sqlite3 *raw = nullptr;
        const int opened = sqlite3_open_v2(QFile::encodeName(temporary).constData(), &raw,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Database db(raw);
        if (opened != SQLITE_OK)
            fail(temporary, db.get(), "cannot create the database");

        // No rollback journal: a failed write is thrown away with the temporary file instead of
        // being rolled back.
        execute(db.get(), temporary, QStringLiteral("PRAGMA journal_mode = OFF"));
        // Every insert runs inside this single transaction, which is committed only at the end.
        execute(db.get(), temporary, QStringLiteral("BEGIN"));
        execute(db.get(), temporary, createTableStatement(columns));

        QStringList placeholders;
        for (qsizetype i = 0; i < columns.size() + 6; ++i)
            placeholders << QStringLiteral("?");
        const QByteArray insert = QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                          .arg(CountrySchema::Table, placeholders.join(u','))
                                          .toUtf8();
        sqlite3_stmt *rawStatement = nullptr;
        if (sqlite3_prepare_v2(db.get(), insert.constData(), -1, &rawStatement, nullptr) != SQLITE_OK)
            fail(temporary, db.get(), "cannot prepare the insert");
        Sqlite::Statement statement(rawStatement);

        for (const CountryRow &row : rows) {
            // Checked for each row, because the binding positions below assume exactly one value
            // per fact column.
            if (row.values.size() != columns.size())
                throw ImportError(QStringLiteral("Row %1 has %2 values for %3 columns")
                                          .arg(row.id)
                                          .arg(row.values.size())
                                          .arg(columns.size()));
            // Reset before each step so that the statement can run again, and cleared so that no
            // value from the previous row remains.
            sqlite3_reset(statement.get());
            sqlite3_clear_bindings(statement.get());
            sqlite3_bind_int(statement.get(), 1, row.id);
            bindText(statement.get(), 2, row.shortName);
            bindText(statement.get(), 3, row.longName);
            bindText(statement.get(), 4, row.picname);
            // Fact values take positions 5 onwards: with 3 values they fill 5 to 7, the kind goes
            // to 8 and the other names to 9.
            for (qsizetype i = 0; i < row.values.size(); ++i)
                bindValue(statement.get(), static_cast<int>(i) + 5, row.values[i]);
            bindText(statement.get(), static_cast<int>(row.values.size()) + 5, row.kind);
            bindText(statement.get(), static_cast<int>(row.values.size()) + 6, row.otherNames);
            if (sqlite3_step(statement.get()) != SQLITE_DONE)
                fail(temporary, db.get(), "cannot insert a country");
        }
        // Releases the prepared insert before the index is built and the database closed.
        statement.reset();
        // The country list, read at every start, then comes from this index
        // alone, already in order, instead of from every row's page.
        execute(db.get(), temporary,
                QStringLiteral("CREATE INDEX %1 ON %2 (%3, %4, %5)")
                        .arg(quoteIdentifier(QStringLiteral("ix_Country_List")), CountrySchema::Table,
                             quoteIdentifier(CountrySchema::ShortName), quoteIdentifier(CountrySchema::LongName),
                             quoteIdentifier(CountrySchema::Id)));
        execute(db.get(), temporary, QStringLiteral("COMMIT"));
        // release() hands the handle to sqlite3_close, so the Database deleter does not close it a
        // second time; a failed close throws, and the guard removes the file.
        if (sqlite3_close(db.release()) != SQLITE_OK)
            throw ImportError(QStringLiteral("%1: cannot close the database").arg(temporary));
    }
    // rename() replaces the old database in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_target).constData()) != 0)
        throw ImportError(QStringLiteral("%1: cannot be renamed to %2").arg(temporary, m_target));
    // The file is kept only after the rename succeeds, since the name then belongs to the target.
    guard.keep();
}
