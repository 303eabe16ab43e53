/*
 * Matches Factbook entities to shapes of a TopoJSON world atlas. fromFactbook pulls coordinates,
 * map region, area and member names out of an entity's JSON; the constructor decodes the atlas's
 * "countries" features and an alpha-2 to numeric ISO table. match then tries, in order, the world,
 * a member list, outlines of atlas features found through the exceptions table or the numeric ISO
 * code, and finally a marker. featuresOf returns pointers into m_features, which must not change
 * after construction.
 */
#include "tools/shapes/ShapeMatcher.h"

#include "core/errors/AppError.h"
#include "tools/factbook/EntityReader.h"
#include "tools/files/ImportError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>

namespace {

// Where the atlas and the Factbook part ways. A feature is named by its id,
// "name:<its name>" where ids repeat, or "near:<id>" for the parts of a
// feature that lie near the entity's own coordinates (one feature for two
// entities). An empty list: a marker, although the ISO code names an outline
// (the code is that of the country that holds the place).
const QHash<QString, QStringList> &exceptions()
{
    // Keys are lower-case Factbook codes, as fromFactbook stores entity.code; an entry here wins
    // over the ISO lookup in featuresOf.
    static const QHash<QString, QStringList> table{
            {"as", {"name:Australia"}},
            {"at", {"name:Ashmore and Cartier Is."}},
            {"kv", {"-2"}},        // Kosovo has no ISO code
            {"so", {"706", "-3"}}, // Somaliland is part of Somalia
            {"cy", {"196", "-1"}}, // and northern Cyprus of Cyprus
            {"gz", {"near:275"}},  // Gaza Strip and West Bank: one feature
            {"we", {"near:275"}},
            {"ck", {"near:IOA"}}, // Cocos and Christmas Island: one feature
            {"kt", {"near:IOA"}},
            {"cr", {}},
            {"um", {}},
            {"wq", {}},
            {"bq", {}}, // the flag of a holding country
            {"ax", {}},
            {"dx", {}},
            {"jn", {}},
            {"ip", {}},
    };
    return table;
}

// NearDegrees is the distance beyond which an outline is flagged farFromPlace; PartDegrees is the
// margin past the nearest part within which a shared feature's parts are kept.
constexpr double NearDegrees = 3.0;
constexpr double PartDegrees = 0.4;

// Zero inside the box; outside, the straight-line gap in degrees. Example: point (10, 5), box
// spanning x 12 to 20 and y 0 to 8: dx 2, dy 0, distance 2.
double distanceToBox(const QPointF &p, const QRectF &box)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

QRectF boxOf(const GeoPolygon &polygon)
{
    // Only the outer ring counts; holes cannot bring a box closer.
    const GeoRing outer = polygon.rings.value(0);
    if (outer.isEmpty())
        return {};
    return ringBounds(outer);
}

double distanceTo(const QPointF &p, const GeoPolygons &polygons)
{
    double best = 1e9;
    for (const GeoPolygon &polygon : polygons)
        for (double shift : {-360.0, 0.0, 360.0})
            best = std::min(best, distanceToBox(QPointF(p.x() + shift, p.y()), boxOf(polygon)));
    return best;
}

// "155.557 million sq km", "4,324,782 sq km".
double squareKilometres(const QString &text)
{
    static const QRegularExpression pattern(
            QStringLiteral("^\\s*([0-9][0-9,]*(?:\\.[0-9]+)?)\\s*(million)?\\s*sq km"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return 0;
    // "155.557 million sq km" gives 155,557,000; "4,324,782 sq km" gives 4324782 once commas go;
    // text that does not match gives 0, which leaves an ocean without an extent.
    double value = match.captured(1).remove(QLatin1Char(',')).toDouble();
    if (!match.captured(2).isEmpty())
        value *= 1e6;
    return value;
}

// The text of a Factbook entry, or of its first sub-entry where it has
// several ("metropolitan France", "French Guiana", ...).
QString firstText(const QJsonObject &root, const QStringList &path)
{
    QJsonValue value = root;
    // A missing key yields an empty object, so a path that is not there ends in the empty text.
    for (const QString &key : path)
        value = value.toObject().value(key);
    const QJsonObject entry = value.toObject();
    if (entry.contains(QLatin1String("text")))
        return entry.value(QLatin1String("text")).toString();
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (it.key().startsWith(QLatin1String("metropolitan")))
            return it.value().toObject().value(QLatin1String("text")).toString();
    // Otherwise the first sub-entry in QJsonObject's sorted key order.
    return entry.isEmpty() ? QString() : entry.begin().value().toObject().value(QLatin1String("text")).toString();
}

} // namespace

std::optional<QPointF> ShapeEntity::coordinates(const QString &text)
{
    static const QRegularExpression pattern(
            QStringLiteral("(\\d{1,2})\\s+(\\d{1,2})\\s*([NS])\\s*,\\s*(\\d{1,3})\\s+(\\d{1,2})\\s*([EW])"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Degrees plus minutes over 60: "38 53 N, 77 02 W" gives latitude 38.883 and longitude
    // -77.033, returned as x longitude and y latitude.
    double latitude = match.captured(1).toDouble() + match.captured(2).toDouble() / 60;
    double longitude = match.captured(4).toDouble() + match.captured(5).toDouble() / 60;
    if (match.captured(3) == u"S")
        latitude = -latitude;
    if (match.captured(6) == u"W")
        longitude = -longitude;
    if (latitude > 90 || longitude > 180)
        return std::nullopt;
    return QPointF(longitude, latitude);
}

ShapeEntity ShapeEntity::fromFactbook(qint32 id, const QString &code, const QString &name, const QString &iso,
                                      const QString &relativePath, const QJsonObject &data)
{
    ShapeEntity entity;
    entity.id = id;
    // Lower-cased so they match the exceptions keys and the keys of m_numericOfAlpha2.
    entity.code = code.toLower();
    entity.name = name;
    entity.iso = iso.toLower();
    entity.ocean = relativePath.startsWith(QLatin1String("oceans/"));
    entity.place = coordinates(firstText(data, {"Geography", "Geographic coordinates"}));
    entity.capital = coordinates(firstText(data, {"Government", "Capital", "geographic coordinates"}));
    entity.region = firstText(data, {"Geography", "Map references"}).trimmed();
    entity.areaKm2 = squareKilometres(firstText(data, {"Geography", "Area", "total"}));
    const QString members = EntityReader::textAt(data, {"Government", "Member states"});
    if (!members.isEmpty()) {
        // "28 countries: Austria, Belgium, ..., UK; note - ...", or the
        // same as the first of several HTML paragraphs.
        QString list = members;
        // Only the first HTML paragraph is read, with its tags stripped.
        if (const qsizetype end = list.indexOf(QLatin1String("</p>")); end >= 0)
            list.truncate(end);
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        list.remove(tag);
        // Example: "28 countries: Austria, Belgium; note - ..." is cut at ";" and after ":" and
        // split into "Austria" and "Belgium".
        list = list.section(QLatin1Char(';'), 0, 0);
        list = list.contains(QLatin1Char(':')) ? list.section(QLatin1Char(':'), 1) : list;
        for (const QString &member : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
            entity.memberNames.append(member.trimmed());
    }
    return entity;
}

const QString ShapeMatcher::AtlasRefused = QStringLiteral("The world atlas cannot be used: ");

ShapeMatcher::ShapeMatcher(const QByteArray &atlas, const QByteArray &isoCodes)
{
    try {
        // A decoding AppError becomes an ImportError that starts with AtlasRefused.
        m_features = TopoJson::decode(atlas, QStringLiteral("countries"));
    } catch (const AppError &error) {
        throw ImportError(AtlasRefused + error.description());
    }
    for (qsizetype i = 0; i < m_features.size(); ++i)
        m_byId.insert(m_features[i].id, i);

    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(isoCodes, &parseError);
    const QJsonArray countries = document.object().value(QLatin1String("3166-1")).toArray();
    // A parse error or a missing or empty "3166-1" array refuses the whole table.
    if (parseError.error != QJsonParseError::NoError || countries.isEmpty())
        throw ImportError(QStringLiteral("The ISO 3166-1 table cannot be used"));
    for (const QJsonValue &value : countries) {
        const QJsonObject country = value.toObject();
        m_numericOfAlpha2.insert(country.value(QLatin1String("alpha_2")).toString().toLower(),
                                 country.value(QLatin1String("numeric")).toString());
    }
}

QList<const TopoFeature *> ShapeMatcher::featuresOf(const ShapeEntity &entity) const
{
    QStringList keys;
    // An exceptions entry is used even when empty, which finds no features and so ends in a
    // marker.
    if (const auto own = exceptions().constFind(entity.code); own != exceptions().constEnd())
        keys = own.value();
    else if (const QString numeric = m_numericOfAlpha2.value(entity.iso); !numeric.isEmpty())
        keys = {numeric};

    QList<const TopoFeature *> found;
    for (const QString &key : std::as_const(keys)) {
        if (key.startsWith(QLatin1String("name:"))) {
            for (const TopoFeature &feature : m_features)
                if (feature.name == key.mid(5))
                    found.append(&feature);
        } else {
            // "near:" only strips its prefix here; match chooses which parts of the feature are
            // kept.
            const QString id = key.startsWith(QLatin1String("near:")) ? key.mid(5) : key;
            QList<qsizetype> indices = m_byId.values(id);
            std::sort(indices.begin(), indices.end());
            // An id that two features share needs a name in the exceptions.
            if (indices.size() == 1)
                found.append(&m_features[indices.first()]);
        }
    }
    return found;
}

ShapeMatch ShapeMatcher::match(const ShapeEntity &entity, const QHash<QString, qint32> &idsByName) const
{
    ShapeMatch result;
    CountryShape &shape = result.shape;
    shape.id = entity.id;
    shape.place = entity.place;
    shape.capital = entity.capital;
    shape.region = entity.region;

    if (entity.code == u"xx") {
        shape.kind = CountryShape::Kind::World;
        result.how = QStringLiteral("world");
        return result;
    }
    // A member list makes the entity a group of other entities instead of a shape of its own.
    if (!entity.memberNames.isEmpty()) {
        shape.kind = CountryShape::Kind::Members;
        for (const QString &name : entity.memberNames) {
            static const QHash<QString, QString> aliases{{"UK", "United Kingdom"}};
            // Looked up lower-cased, with "UK" given its full name; 0 means unknown and the name
            // is dropped, but still counted in how, e.g. "members (27 of 28)".
            const qint32 member = idsByName.value(aliases.value(name, name).toLower());
            if (member != 0)
                shape.members.append(member);
        }
        result.how =
                QStringLiteral("members (%1 of %2)").arg(shape.members.size()).arg(entity.memberNames.size());
        return result;
    }

    // Only the first exception key decides whether parts are picked by nearness.
    const bool near = exceptions().value(entity.code).value(0).startsWith(QLatin1String("near:"));
    const QList<const TopoFeature *> features = featuresOf(entity);
    // Of a feature that two entities share, the parts nearest the entity's
    // own coordinates, within a degree: an island group's islands, not its
    // neighbour's land.
    double nearest = 1e9;
    if (near && entity.place)
        for (const TopoFeature *feature : features)
            for (const GeoPolygon &polygon : feature->polygons)
                nearest = std::min(nearest, distanceTo(*entity.place, {polygon}));
    QStringList ids;
    for (const TopoFeature *feature : features) {
        bool used = false;
        for (const GeoPolygon &polygon : feature->polygons) {
            // Parts within min(nearest + 0.4, 1.0) degrees are kept: nearest 0.2 keeps parts up to
            // 0.6, nearest 0.8 up to 1.0, and nearest 1.5 keeps none, leaving a marker. Without a
            // place a shared feature gives nothing.
            if (near
                && (!entity.place || distanceTo(*entity.place, {polygon}) > std::min(nearest + PartDegrees, 1.0)))
                continue;
            shape.outline.append(polygon);
            used = true;
        }
        if (used)
            ids.append(feature->id);
    }
    if (!shape.outline.isEmpty()) {
        shape.kind = CountryShape::Kind::Outline;
        result.how = QStringLiteral("outline %1").arg(ids.join(QLatin1Char('+')));
        // The Factbook's coordinates are a poor key but a good check.
        result.farFromPlace = entity.place && distanceTo(*entity.place, shape.outline) > NearDegrees;
        return result;
    }
    shape.kind = CountryShape::Kind::Marker;
    // Side of a square of the entity's area, in degrees at 111.32 km each: 12,100 km² gives 110
    // km, about 0.99 degrees.
    if (entity.ocean && entity.areaKm2 > 0)
        shape.extent = std::sqrt(entity.areaKm2) / 111.32; // degrees on the equator
    // "none" when the entity has neither its own coordinates nor a capital's.
    result.how = entity.place || entity.capital ? QStringLiteral("marker") : QStringLiteral("none");
    return result;
}
