#include "core/map/ShapeReader.h"

#include "core/data/CountrySchema.h"
#include "core/data/DataError.h"
#include "core/data/Database.h"
#include "core/map/ShapeBlob.h"

#include <cmath>

namespace {

std::optional<QPointF> pointOf(const QVariant &latitude, const QVariant &longitude)
{
    if (latitude.isNull() || longitude.isNull())
        return std::nullopt;
    const double lat = latitude.toDouble();
    const double lon = longitude.toDouble();
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180)
        return std::nullopt;
    return QPointF(lon, lat);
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
    return {};
}

std::optional<CountryShape::Kind> ShapeReader::kindOfName(const QString &name)
{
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

ShapeSet ShapeReader::read(Database &db)
{
    using namespace ShapeSchema;
    ShapeSet set;
    std::optional<Recordset> rows;
    try {
        rows.emplace(db.openRecordset(QStringLiteral("select * from ") + Table));
    } catch (const AppError &error) {
        if (error.number() == DataErrorNumber::TableNotFound)
            return set;
        throw;
    }
    set.available = true;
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
        const std::optional<CountryShape::Kind> shapeKind = kindOfName(rows->fieldValue(kind).toString());
        if (!shapeKind)
            continue; // a kind of a later program: not shown
        CountryShape shape;
        shape.id = qint32(rows->fieldValue(id).toLongLong());
        shape.kind = *shapeKind;
        shape.place = pointOf(rows->fieldValue(latitude), rows->fieldValue(longitude));
        shape.capital = pointOf(rows->fieldValue(capitalLatitude), rows->fieldValue(capitalLongitude));
        const double across = rows->fieldValue(extent).toDouble();
        shape.extent = std::isfinite(across) ? std::clamp(across, 0.0, 360.0) : 0.0;
        const QVariant memberList = rows->fieldValue(members);
        if (!memberList.isNull())
            for (const QString &member : memberList.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                shape.members.append(member.trimmed().toInt());
        shape.region = rows->fieldValue(region).toString();
        const QVariant bytes = rows->fieldValue(outline);
        if (!bytes.isNull())
            shape.outline = ShapeBlob::decode(bytes.toByteArray());
        if (shape.kind == CountryShape::Kind::Outline && shape.outline.isEmpty())
            shape.kind = CountryShape::Kind::Marker;
        set.shapes.append(std::move(shape));
    }
    return set;
}
