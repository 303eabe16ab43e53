/*
 * Writes a table of regions and a table of years into an existing SQLite database, inside one
 * transaction that is committed only after every row went in. Each table is created from its
 * reader's own create statement and then filled through one prepared insert that is reused for
 * every row. Any SQLite failure throws ImportError with SQLite's message, and the connection is
 * closed on every exit, so an unfinished write is never committed.
 */
#include "tools/FactTablesWriter.h"

#include "core/data/RegionReader.h"
#include "core/data/SqliteStatement.h"
#include "core/data/YearReader.h"
#include "tools/ImportError.h"

#include <QFile>

#include <memory>
#include <sqlite3.h>

namespace {

struct Closer
{
    // Deleter for the connection, so that it is closed on every way out of write(), thrown errors
    // included.
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};

// A null handle means SQLite could not even allocate the connection, so there is no error message
// to read from it.
ImportError failure(const QString &path, sqlite3 *db)
{
    return ImportError(QStringLiteral("%1: the regions and years cannot be written: %2")
                               .arg(path, QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory")));
}

} // namespace

void FactTablesWriter::write(const QString &databasePath, const QHash<qint32, QString> &regions,
                             const QList<StoredYear> &years)
{
    sqlite3 *raw = nullptr;
    const int opened =
            sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Wrapped before the result is checked, because SQLite usually hands back a handle even when
    // opening fails; that handle still has to be closed, and it carries the message that failure()
    // reports.
    const std::unique_ptr<sqlite3, Closer> db(raw);
    if (opened != SQLITE_OK)
        throw failure(databasePath, db.get());
    auto exec = [&](const QString &sql) {
        if (sqlite3_exec(db.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw failure(databasePath, db.get());
    };
    auto prepare = [&](const QString &sql) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            throw failure(databasePath, db.get());
        return Sqlite::Statement(statement);
    };
    // Reset and cleared after each row so that the same prepared insert can take the next row's
    // values.
    auto step = [&](sqlite3_stmt *s) {
        if (sqlite3_step(s) != SQLITE_DONE)
            throw failure(databasePath, db.get());
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    };
    // The regions and years are kept only if both tables are complete, since COMMIT is the last
    // step.
    exec(QStringLiteral("BEGIN"));
    exec(RegionReader::createStatement());
    {
        // Scoped so that the region insert is finalized before the year table is created.
        const Sqlite::Statement insert =
                prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(RegionSchema::Table));
        // QHash order is arbitrary, so the rows go in no particular order.
        for (auto it = regions.cbegin(); it != regions.cend(); ++it) {
            Sqlite::bind(insert.get(), 1, qint64(it.key()));
            Sqlite::bind(insert.get(), 2, it.value());
            step(insert.get());
        }
    }
    exec(YearReader::createStatement());
    {
        const Sqlite::Statement insert =
                prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(YearSchema::Table));
        for (const StoredYear &year : years) {
            Sqlite::bind(insert.get(), 1, qint64(year.id));
            Sqlite::bind(insert.get(), 2, year.column);
            Sqlite::bind(insert.get(), 3, qint64(year.year));
            Sqlite::bind(insert.get(), 4, year.value);
            step(insert.get());
        }
    }
    exec(QStringLiteral("COMMIT"));
}
