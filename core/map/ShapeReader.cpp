/*
 * Reads the shape table row by row and turns each row into a CountryShape for a callback. The
 * collecting overloads build a ShapeSet from that callback, and the path overloads open and close
 * the database around it. A missing table means no shapes and gives false. Any other AppError is
 * rethrown with its place: the table, the row's country and Id, and the column being read.
 * kindName and kindOfName map the enum to the text in the kind column.
 */
#include "core/map/ShapeReader.h"

#include "core/data/CountryName.h"
#include "core/data/CountrySchema.h"
#include "core/data/engine/DataError.h"
#include "core/data/engine/Database.h"
#include "core/map/ShapeBlob.h"
#include "core/map/ShapeLimits.h"

#include <QCoreApplication>

#include <cmath>

namespace {

std::optional<QPointF> pointOf(const QVariant &latitude, const QVariant &longitude)
{
    // Gives (longitude, latitude) as x and y. A missing, non-finite or out-of-range value gives no
    // point, as latitude 95 or longitude NaN would.
    if (latitude.isNull() || longitude.isNull())
        return std::nullopt;
    const double lat = latitude.toDouble();
    const double lon = longitude.toDouble();
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180)
        return std::nullopt;
    return QPointF(lon, lat);
}

// The country of a row, by its Id in the country table; empty when that
// cannot be read (the row's Id still names it).
QString countryOf(Database &db, qint64 id)
{
    // Any failure gives an empty name, so building an error message cannot throw from here.
    try {
        Recordset rs = db.openRecordset(QStringLiteral("select %1, %2 from %3 where %4 = %5")
                                                .arg(CountrySchema::ShortName, CountrySchema::LongName,
                                                     CountrySchema::Table, CountrySchema::Id)
                                                .arg(id));
        if (rs.eof())
            return {};
        // At most 80 characters of the name are kept.
        return countryDisplayName(rs.fieldValue(0).toString(), rs.fieldValue(1).toString()).left(80);
    } catch (const AppError &) {
        return {};
    }
}

// Where a fault lies: the table, the row by its country and Id, the column.
QString placeOf(Database &db, std::optional<qint64> id, const QString &column)
{
    QString row;
    if (id) {
        const QString country = countryOf(db, *id);
        row = country.isEmpty()
                ? QCoreApplication::translate("MapFault", "row Id %1").arg(*id)
                : QCoreApplication::translate("MapFault", "row of %1, Id %2").arg(country).arg(*id);
    }
    // The result is the table name, then "row of <country>, Id 7" (or "row Id 7" when no name is
    // read), then "column …", joined by commas. Absent parts are left out.
    QStringList parts{QString(ShapeSchema::Table)};
    if (!row.isEmpty())
        parts.append(row);
    if (!column.isEmpty())
        parts.append(QCoreApplication::translate("MapFault", "column %1").arg(column));
    return parts.join(QStringLiteral(", "));
}

// The same error with its place; the engine's own texts that name the
// country table are about this one here.
AppError located(const AppError &error, const QString &place)
{
    QString description = error.description();
    description.replace(CountrySchema::Table, ShapeSchema::Table);
    return AppError(error.number(),
                    QCoreApplication::translate("MapFault", "A stored map shape cannot be read (%1): %2")
                            .arg(place, description));
}

} // namespace

QString ShapeReader::kindName(CountryShape::Kind kind)
{
    switch (kind) {
    case CountryShape::Kind::Outline:
        return QStringLiteral("outline");
    case CountryShape::Kind::Marker:
        return QStringLiteral("marker");
    case CountryShape::Kind::World:
        return QStringLiteral("world");
    case CountryShape::Kind::Members:
        return QStringLiteral("members");
    }
    // Reached only for a value outside the four named kinds; its empty name is never matched by
    // kindOfName.
    return {};
}

std::optional<CountryShape::Kind> ShapeReader::kindOfName(const QString &name)
{
    // Inverse of kindName, found by trying each kind; an unknown name gives nullopt.
    for (auto kind : {CountryShape::Kind::Outline, CountryShape::Kind::Marker, CountryShape::Kind::World,
                      CountryShape::Kind::Members})
        if (kindName(kind) == name)
            return kind;
    return std::nullopt;
}

QString ShapeReader::createStatement()
{
    using namespace ShapeSchema;
    return QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, %3 TEXT NOT NULL, %4 DOUBLE, %5 DOUBLE, "
                          "%6 DOUBLE, %7 DOUBLE, %8 DOUBLE, %9 TEXT, %10 BLOB, %11 TEXT)")
            .arg(Table, Id, Kind, Latitude, Longitude, CapitalLatitude, CapitalLongitude, Extent, Members)
            .arg(Outline, Region);
}

ShapeSet ShapeReader::read(const QString &databasePath)
{
    Database db = Database::open(databasePath);
    ShapeSet shapes = read(db);
    db.close();
    return shapes;
}

bool ShapeReader::read(const QString &databasePath, const std::function<void(CountryShape &&)> &take)
{
    Database db = Database::open(databasePath);
    // The table is read once, row after row: a small page cache serves as
    // well as the engine's 2 MB one, which would stay filled until closed.
    db.openRecordset(QStringLiteral("pragma cache_size = -128"));
    const bool available = read(db, take);
    db.close();
    return available;
}

ShapeSet ShapeReader::read(Database &db)
{
    ShapeSet set;
    // available is false, with no shapes, when the table is absent.
    set.available = read(db, [&set](CountryShape &&shape) { set.shapes.append(std::move(shape)); });
    return set;
}

bool ShapeReader::read(Database &db, const std::function<void(CountryShape &&)> &take)
{
    using namespace ShapeSchema;
    std::optional<Recordset> rows;
    try {
        rows.emplace(db.openRecordset(QStringLiteral("select * from ") + Table));
    } catch (const AppError &error) {
        // Only a missing table is not an error; any other failure names just the table as its
        // place.
        if (error.number() == DataErrorNumber::TableNotFound)
            return false;
        throw located(error, placeOf(db, std::nullopt, {}));
    }
    // These track how far the current row has got, so the catch below names the row and field that
    // failed.
    std::optional<qint64> rowId;
    QString column;
    try {
        const int id = rows->fieldIndex(Id);
        const int kind = rows->fieldIndex(Kind);
        const int latitude = rows->fieldIndex(Latitude);
        const int longitude = rows->fieldIndex(Longitude);
        const int capitalLatitude = rows->fieldIndex(CapitalLatitude);
        const int capitalLongitude = rows->fieldIndex(CapitalLongitude);
        const int extent = rows->fieldIndex(Extent);
        const int members = rows->fieldIndex(Members);
        const int outline = rows->fieldIndex(Outline);
        const int region = rows->fieldIndex(Region);
        for (; !rows->eof(); rows->moveNext()) {
            // Reset before the Id is read, so a failure reading it names no row. It is also empty
            // while the column indexes are looked up, so such an error names only the table.
            rowId.reset();
            column = Id;
            rowId = rows->fieldValue(id).toLongLong();
            column = Kind;
            const std::optional<CountryShape::Kind> shapeKind = kindOfName(rows->fieldValue(kind).toString());
            if (!shapeKind)
                continue; // a kind of a later program: not shown
            CountryShape shape;
            shape.id = qint32(*rowId);
            shape.kind = *shapeKind;
            column.clear();
            shape.place = pointOf(rows->fieldValue(latitude), rows->fieldValue(longitude));
            shape.capital = pointOf(rows->fieldValue(capitalLatitude), rows->fieldValue(capitalLongitude));
            const double across = rows->fieldValue(extent).toDouble();
            // A non-finite extent becomes 0 and any other is clamped to 0..360: -5 gives 0, and
            // 500 gives 360.
            shape.extent = std::isfinite(across) ? std::clamp(across, 0.0, 360.0) : 0.0;
            column = Members;
            const QVariant memberList = rows->fieldValue(members);
            // A null list leaves members empty; a damaged one throws, located at column Members.
            if (!memberList.isNull())
                shape.members = ShapeLimits::parseMembers(memberList.toString());
            column = Region;
            // At most 200 characters are kept.
            shape.region = rows->fieldValue(region).toString().left(200);
            column = Outline;
            const QVariant bytes = rows->fieldValue(outline);
            if (!bytes.isNull())
                shape.outline = ShapeBlob::decode(bytes.toByteArray());
            // An outline row whose bytes are null, or decode to no polygons, is shown as a marker.
            if (shape.kind == CountryShape::Kind::Outline && shape.outline.isEmpty())
                shape.kind = CountryShape::Kind::Marker;
            // Cleared before the hand-over, so an AppError from take is located by its row alone.
            column.clear();
            take(std::move(shape));
        }
    } catch (const AppError &error) {
        throw located(error, placeOf(db, rowId, column));
    }
    return true;
}
