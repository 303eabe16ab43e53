/*
 * Writes each ShapeMatch's shape as one row of the shapes table in an existing database, through a
 * TableSession that runs the reader's own create statement and commits after the last row. Each
 * row is checked against the viewer's limits before anything is bound, so one oversized outline or
 * union throws an ImportError naming the file before commit is reached.
 */
#include "tools/shapes/ShapeTableWriter.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/SqliteStatement.h"
#include "core/map/ShapeBlob.h"
#include "core/map/ShapeLimits.h"
#include "core/map/ShapeReader.h"
#include "tools/files/ImportError.h"
#include "tools/output/TableSession.h"

#include <sqlite3.h>

namespace {

// A point as two columns, latitude first; none as two Nulls.
void bindPoint(sqlite3_stmt *statement, int latitude, const std::optional<QPointF> &point)
{
    // QPointF keeps longitude in x and latitude in y, so y fills the first column: a point at 46
    // N, 2 E is written as 46 and then 2.
    Sqlite::bind(statement, latitude, point ? QVariant(point->y()) : QVariant());
    Sqlite::bind(statement, latitude + 1, point ? QVariant(point->x()) : QVariant());
}

} // namespace

void ShapeTableWriter::write(const QString &databasePath, const QList<ShapeMatch> &matches)
{
    TableSession session(databasePath, QStringLiteral("shapes"));
    session.exec(ShapeReader::createStatement());
    // Ten placeholders, bound below in this order: id, kind, place latitude and longitude, capital
    // latitude and longitude, extent, members, outline and region.
    const Sqlite::Statement insert =
            session.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                    .arg(Sqlite::quotedIdentifier(ShapeSchema::Table)));
    for (const ShapeMatch &match : matches) {
        const CountryShape &shape = match.shape;
        // Nothing is stored that the viewer would refuse to read.
        if (const QString fault = ShapeLimits::outlineFault(shape.outline); !fault.isEmpty())
            throw ImportError(QStringLiteral("%1: the outline of the country with Id %2 would have %3")
                                      .arg(databasePath)
                                      .arg(shape.id)
                                      .arg(fault));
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
        // An extent of zero or less is stored as Null, not as 0.
        Sqlite::bind(s, 7, shape.extent > 0 ? QVariant(shape.extent) : QVariant());
        // Member ids are joined with commas, such as 12,40,77, and written only for the Members
        // kind; every other kind gets Null even when its member list is filled.
        QStringList members;
        for (qint32 member : shape.members)
            members.append(QString::number(member));
        Sqlite::bind(s, 8,
                     shape.kind == CountryShape::Kind::Members ? QVariant(members.join(QLatin1Char(',')))
                                                               : QVariant());
        // A shape without an outline stores Null; otherwise its rings are encoded by ShapeBlob.
        Sqlite::bind(s, 9, shape.outline.isEmpty() ? QVariant() : QVariant(ShapeBlob::encode(shape.outline)));
        Sqlite::bind(s, 10, shape.region.isEmpty() ? QVariant() : QVariant(shape.region));
        session.step(s);
    }
    session.commit();
}
