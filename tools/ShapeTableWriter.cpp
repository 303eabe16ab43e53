/*
 * Writes the map shapes into an existing SQLite database in one transaction. It creates the shape
 * table from ShapeReader's statement and inserts one ten-column row per match through a single
 * reused prepared statement. Each shape is checked against the viewer's limits before its row is
 * bound, and any fault or SQLite failure throws ImportError. COMMIT comes last, so a failure
 * leaves none of the rows stored.
 */
#include "tools/ShapeTableWriter.h"

#include "core/data/CountrySchema.h"
#include "core/data/SqliteStatement.h"
#include "core/map/ShapeBlob.h"
#include "core/map/ShapeLimits.h"
#include "core/map/ShapeReader.h"
#include "tools/ImportError.h"

#include <QFile>

#include <memory>
#include <sqlite3.h>

namespace {

// Deleter for the connection, so that it is closed on every way out, thrown errors included.
struct Closer
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};

ImportError failure(const QString &path, sqlite3 *db)
{
    return ImportError(QStringLiteral("%1: the shapes cannot be written: %2")
                               .arg(path, QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory")));
}

// A point as two columns, latitude first; none as two Nulls.
void bindPoint(sqlite3_stmt *statement, int latitude, const std::optional<QPointF> &point)
{
    // The y coordinate is stored as latitude and x as longitude; a missing point binds two Nulls.
    Sqlite::bind(statement, latitude, point ? QVariant(point->y()) : QVariant());
    Sqlite::bind(statement, latitude + 1, point ? QVariant(point->x()) : QVariant());
}

} // namespace

void ShapeTableWriter::write(const QString &databasePath, const QList<ShapeMatch> &matches)
{
    sqlite3 *raw = nullptr;
    const int opened =
            sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Wrapped before the result is checked, since SQLite usually returns a handle that must be
    // closed even when opening fails.
    const std::unique_ptr<sqlite3, Closer> db(raw);
    if (opened != SQLITE_OK)
        throw failure(databasePath, db.get());
    auto exec = [&](const char *sql) {
        if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw failure(databasePath, db.get());
    };
    exec("BEGIN");
    exec(ShapeReader::createStatement().toUtf8().constData());
    // The ten placeholders follow the table's column order, and the table name is quoted.
    const QByteArray insertSql = QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                         .arg(Sqlite::quotedIdentifier(ShapeSchema::Table))
                                         .toUtf8();
    sqlite3_stmt *rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), insertSql.constData(), -1, &rawStatement, nullptr) != SQLITE_OK)
        throw failure(databasePath, db.get());
    const Sqlite::Statement insert(rawStatement);
    for (const ShapeMatch &match : matches) {
        const CountryShape &shape = match.shape;
        // Nothing is stored that the viewer would refuse to read.
        if (const QString fault = ShapeLimits::outlineFault(shape.outline); !fault.isEmpty())
            throw ImportError(QStringLiteral("%1: the outline of the country with Id %2 would have %3")
                                      .arg(databasePath)
                                      .arg(shape.id)
                                      .arg(fault));
        // Union members are capped just as outlines are, with the count and the limit named in the
        // error.
        if (shape.members.size() > ShapeLimits::MaxMembers)
            throw ImportError(QStringLiteral("%1: the union with Id %2 would have %3 members, more than the "
                                             "limit of %4")
                                      .arg(databasePath)
                                      .arg(shape.id)
                                      .arg(shape.members.size())
                                      .arg(ShapeLimits::MaxMembers));
        sqlite3_stmt *s = insert.get();
        Sqlite::bind(s, 1, qint64(shape.id));
        Sqlite::bind(s, 2, ShapeReader::kindName(shape.kind));
        bindPoint(s, 3, shape.place);
        bindPoint(s, 5, shape.capital);
        // An extent that is zero or negative is stored as Null.
        Sqlite::bind(s, 7, shape.extent > 0 ? QVariant(shape.extent) : QVariant());
        QStringList members;
        for (qint32 member : shape.members)
            members.append(QString::number(member));
        // Member Ids are stored as one comma-joined text only for the Members kind, for example
        // {12, 34} as "12,34"; every other kind gets Null.
        Sqlite::bind(s, 8,
                     shape.kind == CountryShape::Kind::Members ? QVariant(members.join(QLatin1Char(',')))
                                                               : QVariant());
        // An empty outline is stored as Null rather than as an encoded empty blob.
        Sqlite::bind(s, 9, shape.outline.isEmpty() ? QVariant() : QVariant(ShapeBlob::encode(shape.outline)));
        Sqlite::bind(s, 10, shape.region.isEmpty() ? QVariant() : QVariant(shape.region));
        if (sqlite3_step(s) != SQLITE_DONE)
            throw failure(databasePath, db.get());
        // Resets and clears the statement so that the next shape starts from no bindings.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    exec("COMMIT");
}
