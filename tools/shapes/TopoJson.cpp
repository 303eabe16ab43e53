/*
 * Decodes a TopoJSON topology into plain outlines in degrees. The transform is read first, then
 * every arc is expanded to absolute positions, and each geometry of the named object becomes rings
 * by stitching its arcs together. Before a geometry is decoded, its arc references and points are
 * counted against ShapeLimits, so an oversized one is refused before its rings are built. Rings
 * crossing the 180th meridian are unwrapped, clipped at plus or minus 180 and shifted back into
 * range, each side becoming a polygon of its own. Any error in a feature is thrown again with that
 * feature's name and id in front.
 */
#include "tools/shapes/TopoJson.h"

#include "core/errors/AppError.h"
#include "core/map/ShapeLimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Prefix of every error thrown here; decode strips it from a feature's inner error before wrapping
// it, so the final message carries it once.
const QString NotUsable = QStringLiteral("Not a usable map: ");

AppError invalid(const QString &why)
{
    return AppError(ErrorNumber::InvalidArgument, NotUsable + why);
}

// An arc's index as written: a whole number, the one's complement for an arc
// taken backwards. Anything else names what it is.
qint64 arcIndexOf(const QJsonValue &value)
{
    const double number = value.toDouble();
    // Non-numbers, fractions and magnitudes past 1e15 are refused; within that bound a double
    // holds every whole number exactly, so the conversion to qint64 below is exact.
    if (!value.isDouble() || number != std::floor(number) || std::abs(number) > 1e15) {
        QString shown = value.isString() ? QLatin1Char('"') + value.toString().left(20) + QLatin1Char('"')
                                         : QString::number(number);
        if (!value.isDouble() && !value.isString())
            shown = QStringLiteral("a value that is not a number");
        throw invalid(QStringLiteral("the arc index %1 is not a whole number").arg(shown));
    }
    return qint64(number);
}

// What a geometry would expand to, counted before it is decoded: the arcs it
// names and the points those arcs hold.
struct Expansion
{
    qsizetype references = 0;
    qsizetype points = 0;
};

void countRing(const QJsonArray &indices, const QList<qsizetype> &arcSizes, Expansion &counted)
{
    for (const QJsonValue &indexValue : indices) {
        const qint64 index = arcIndexOf(indexValue);
        // A negative index stands for its one's complement read backwards: -1 is arc 0 reversed,
        // -3 is arc 2 reversed.
        const qint64 arc = index >= 0 ? index : ~index;
        if (arc < 0 || arc >= arcSizes.size())
            throw invalid(QStringLiteral("arc %1 does not exist").arg(index));
        ++counted.references;
        // Shared end points are counted twice here, so the total is an upper bound on what ring
        // will produce.
        counted.points += arcSizes[arc];
        // Both limits are checked after each arc, so counting stops at the first arc that passes
        // one.
        if (counted.references > ShapeLimits::MaxArcReferences)
            throw invalid(QStringLiteral("it names more than %1 arcs").arg(ShapeLimits::MaxArcReferences));
        if (counted.points > ShapeLimits::MaxOutlinePoints)
            throw invalid(QStringLiteral("its outline would have more than %1 points")
                                  .arg(ShapeLimits::MaxOutlinePoints));
    }
}

void countGeometry(const QJsonObject &geometry, const QList<qsizetype> &arcSizes, Expansion &counted)
{
    const QString type = geometry.value(QLatin1String("type")).toString();
    const QJsonArray arcs = geometry.value(QLatin1String("arcs")).toArray();
    // Follows the same shapes as GeometryReader::read; Point and MultiPoint name no arcs and add
    // nothing here.
    if (type == u"Polygon") {
        for (const QJsonValue &ring : arcs)
            countRing(ring.toArray(), arcSizes, counted);
    } else if (type == u"MultiPolygon") {
        for (const QJsonValue &polygon : arcs)
            for (const QJsonValue &ring : polygon.toArray())
                countRing(ring.toArray(), arcSizes, counted);
    } else if (type == u"GeometryCollection") {
        for (const QJsonValue &member : geometry.value(QLatin1String("geometries")).toArray())
            countGeometry(member.toObject(), arcSizes, counted);
    }
}

struct Transform
{
    bool quantised = false;
    double scaleX = 1, scaleY = 1, translateX = 0, translateY = 0;

    // A position in degrees; one off the globe (or not a number) makes the
    // topology unusable.
    QPointF apply(double x, double y) const
    {
        // Quantised values are scaled and then translated: scale 0.001 and translate -180 take x
        // 90000 to -90 degrees.
        const QPointF p = quantised ? QPointF(x * scaleX + translateX, y * scaleY + translateY) : QPointF(x, y);
        // Longitude may reach 360 either way and latitude a hair past 90; the negated form refuses
        // NaN too, since NaN fails every comparison.
        if (!(std::abs(p.x()) <= 360) || !(std::abs(p.y()) <= 90.01))
            throw invalid(QStringLiteral("a position lies off the globe"));
        return p;
    }
};

Transform readTransform(const QJsonObject &topology)
{
    Transform transform;
    const QJsonObject object = topology.value(QLatin1String("transform")).toObject();
    const QJsonArray scale = object.value(QLatin1String("scale")).toArray();
    const QJsonArray translate = object.value(QLatin1String("translate")).toArray();
    // Unless both arrays hold two numbers, the topology is treated as unquantised and its
    // positions are read as degrees.
    if (scale.size() >= 2 && translate.size() >= 2) {
        transform.quantised = true;
        transform.scaleX = scale[0].toDouble();
        transform.scaleY = scale[1].toDouble();
        transform.translateX = translate[0].toDouble();
        transform.translateY = translate[1].toDouble();
    }
    return transform;
}

// Every arc in degrees. Quantised arcs are delta-coded: each position after
// the first is the step from the one before.
QList<GeoRing> readArcs(const QJsonArray &arcs, const Transform &transform)
{
    // Every position is counted before any is decoded.
    qsizetype total = 0;
    for (const QJsonValue &arcValue : arcs) {
        total += arcValue.toArray().size();
        if (total > ShapeLimits::MaxAtlasPoints)
            throw invalid(QStringLiteral("its arcs hold more than %1 points").arg(ShapeLimits::MaxAtlasPoints));
    }
    QList<GeoRing> result;
    result.reserve(arcs.size());
    for (const QJsonValue &arcValue : arcs) {
        const QJsonArray arc = arcValue.toArray();
        GeoRing points;
        points.reserve(arc.size());
        // Delta decoding restarts at zero for each arc: quantised positions [100, 50] and [3, -2]
        // become 100, 50 and then 103, 48 before the transform.
        double x = 0, y = 0;
        for (const QJsonValue &positionValue : arc) {
            const QJsonArray position = positionValue.toArray();
            if (position.size() < 2)
                throw invalid(QStringLiteral("an arc position has fewer than two numbers"));
            if (transform.quantised) {
                x += position[0].toDouble();
                y += position[1].toDouble();
            } else {
                x = position[0].toDouble();
                y = position[1].toDouble();
            }
            // The transform is applied after the sum, so the steps add up in quantised units, not
            // degrees.
            points.append(transform.apply(x, y));
        }
        result.append(std::move(points));
    }
    return result;
}

class GeometryReader
{
public:
    // Only references are kept, so the arcs and transform must outlive the reader, as the locals
    // in decode do.
    GeometryReader(const QList<GeoRing> &arcs, const Transform &transform) : m_arcs(arcs), m_transform(transform)
    {
    }

    // Results build up in the same feature: a GeometryCollection adds every member's polygons and
    // points to it.
    void read(const QJsonObject &geometry, TopoFeature &feature) const
    {
        const QString type = geometry.value(QLatin1String("type")).toString();
        const QJsonArray arcs = geometry.value(QLatin1String("arcs")).toArray();
        const QJsonArray coordinates = geometry.value(QLatin1String("coordinates")).toArray();
        if (type == u"Polygon") {
            addPolygon(arcs, feature);
        } else if (type == u"MultiPolygon") {
            for (const QJsonValue &polygon : arcs)
                addPolygon(polygon.toArray(), feature);
        } else if (type == u"Point") {
            addPoint(coordinates, feature);
        } else if (type == u"MultiPoint") {
            for (const QJsonValue &point : coordinates)
                addPoint(point.toArray(), feature);
        } else if (type == u"GeometryCollection") {
            for (const QJsonValue &member : geometry.value(QLatin1String("geometries")).toArray())
                read(member.toObject(), feature);
        }
        // Lines and empty geometries outline no area.
    }

private:
    void addPoint(const QJsonArray &position, TopoFeature &feature) const
    {
        if (position.size() < 2)
            throw invalid(QStringLiteral("a point has fewer than two numbers"));
        // Points are quantised but never delta-coded.
        feature.points.append(m_transform.apply(position[0].toDouble(), position[1].toDouble()));
    }

    GeoRing ring(const QJsonArray &indices) const
    {
        GeoRing points;
        for (const QJsonValue &indexValue : indices) {
            const qint64 index = arcIndexOf(indexValue);
            const qint64 arc = index >= 0 ? index : ~index;
            if (arc < 0 || arc >= m_arcs.size())
                throw invalid(QStringLiteral("arc %1 does not exist").arg(index));
            const GeoRing &part = m_arcs[arc];
            // Neighbouring arcs share their end points: each is taken once.
            const qsizetype skip = points.isEmpty() ? 0 : 1;
            if (index >= 0) {
                for (qsizetype i = skip; i < part.size(); ++i)
                    points.append(part[i]);
            } else {
                // A reversed arc is read from its end, so here the skip drops its last point, the
                // one it shares with the arc before.
                for (qsizetype i = part.size() - 1 - skip; i >= 0; --i)
                    points.append(part[i]);
            }
        }
        // A ring that ends on its first point is kept open by dropping the repeat.
        if (points.size() > 1 && points.first() == points.last())
            points.removeLast();
        return points;
    }

    void addPolygon(const QJsonArray &ringIndices, TopoFeature &feature) const
    {
        GeoPolygon whole;
        for (const QJsonValue &indices : ringIndices) {
            GeoRing points = ring(indices.toArray());
            // Rings of fewer than three points bound no area and are left out.
            if (points.size() >= 3)
                whole.rings.append(std::move(points));
        }
        // Each side of the 180th meridian gets a polygon of its own.
        GeoPolygon west, east;
        bool split = false;
        for (const GeoRing &points : std::as_const(whole.rings)) {
            const QList<GeoRing> pieces = TopoJson::splitAtAntimeridian(points);
            // A ring counts as split once it comes back as several pieces, or as one piece that
            // unwrapping or clipping changed.
            split = split || pieces.size() != 1 || pieces.first() != points;
            for (const GeoRing &piece : pieces) {
                // Each piece goes to the side of its mean longitude; only the sign of the sum
                // matters, and a sum of exactly 0 goes west.
                double sum = 0;
                for (const QPointF &p : piece)
                    sum += p.x();
                (sum > 0 ? east : west).rings.append(piece);
            }
        }
        if (!split) {
            // Without a cut the rings stay together, whatever side they lie on.
            if (!whole.rings.isEmpty())
                feature.polygons.append(std::move(whole));
            return;
        }
        // West first, then east; each ring is sorted on its own, so a hole lands on whichever side
        // its own longitudes fall.
        for (GeoPolygon *side : {&west, &east})
            if (!side->rings.isEmpty())
                feature.polygons.append(std::move(*side));
    }

    const QList<GeoRing> &m_arcs;
    const Transform &m_transform;
};

// The part of a ring on one side of a meridian (Sutherland-Hodgman with one edge).
GeoRing clip(const GeoRing &ring, double meridian, bool keepWest)
{
    // A point exactly on the meridian counts as inside for either side, so the cut edge appears in
    // both pieces.
    auto inside = [&](const QPointF &p) { return keepWest ? p.x() <= meridian : p.x() >= meridian; };
    auto crossing = [&](const QPointF &a, const QPointF &b) {
        // Only called when one end is inside and the other strictly outside, so the two longitudes
        // differ and the division is defined.
        const double t = (meridian - a.x()) / (b.x() - a.x());
        return QPointF(meridian, a.y() + t * (b.y() - a.y()));
    };
    GeoRing result;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        // The edge into point i starts at the point before it, wrapping so that the closing edge
        // from last to first is clipped too.
        const QPointF &from = ring[(i + ring.size() - 1) % ring.size()];
        const QPointF &to = ring[i];
        if (inside(to)) {
            if (!inside(from))
                result.append(crossing(from, to));
            result.append(to);
        } else if (inside(from)) {
            result.append(crossing(from, to));
        }
    }
    return result;
}

GeoRing shifted(GeoRing ring, double degrees)
{
    for (QPointF &p : ring)
        p.rx() += degrees;
    return ring;
}

} // namespace

QList<GeoRing> TopoJson::splitAtAntimeridian(const GeoRing &ring)
{
    if (ring.isEmpty())
        return {};
    // Undo the jumps of a ring that steps across the meridian.
    GeoRing unwrapped;
    unwrapped.reserve(ring.size());
    unwrapped.append(ring.first());
    for (qsizetype i = 1; i < ring.size(); ++i) {
        QPointF p = ring[i];
        const double step = p.x() - unwrapped.last().x();
        // A step over 180 degrees is taken as a wrap: 179 followed by -179 is a step of -358,
        // which becomes +2, giving 181.
        if (std::abs(step) > 180)
            p.rx() -= 360 * std::round(step / 360);
        unwrapped.append(p);
    }
    // A ring around a pole (Antarctica) comes back 360 degrees away from its
    // start: it is drawn as given, the long edge running along the map's foot.
    if (std::abs(unwrapped.last().x() - unwrapped.first().x()) > 180)
        return {ring};

    double west = unwrapped.first().x(), east = west;
    for (const QPointF &p : unwrapped) {
        west = std::min(west, p.x());
        east = std::max(east, p.x());
    }
    // A ring that reaches past plus or minus 180 by no more than 1e-9 is left whole.
    constexpr double slack = 1e-9;
    QList<GeoRing> pieces;
    // Pieces under three points are dropped, so a ring may come back as one piece or none.
    auto keep = [&pieces](GeoRing piece) {
        if (piece.size() >= 3)
            pieces.append(std::move(piece));
    };
    // A ring unwrapped to 170..190 keeps its part west of 180 as it is and moves its part east of
    // 180 by -360, into -180..-170.
    if (east > 180 + slack) {
        keep(clip(unwrapped, 180, true));
        keep(shifted(clip(unwrapped, 180, false), -360));
    } else if (west < -180 - slack) {
        keep(clip(unwrapped, -180, false));
        keep(shifted(clip(unwrapped, -180, true), 360));
    } else {
        pieces.append(unwrapped);
    }
    return pieces;
}

QList<TopoFeature> TopoJson::decode(const QByteArray &json, const QString &objectName)
{
    QJsonParseError error{};
    // document.object() is empty for an array or a failed parse, so the type check below refuses
    // those as well.
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject topology = document.object();
    if (error.error != QJsonParseError::NoError
        || topology.value(QLatin1String("type")).toString() != u"Topology")
        throw invalid(QStringLiteral("not a TopoJSON topology"));
    // A missing object, or one that is not a JSON object, reads as empty.
    const QJsonObject object = topology.value(QLatin1String("objects")).toObject().value(objectName).toObject();
    if (object.isEmpty())
        throw invalid(QStringLiteral("no object \"%1\"").arg(objectName));

    const Transform transform = readTransform(topology);
    const QList<GeoRing> arcs = readArcs(topology.value(QLatin1String("arcs")).toArray(), transform);
    const GeometryReader reader(arcs, transform);
    // The arc sizes let countGeometry bound a geometry without reading any decoded point.
    QList<qsizetype> arcSizes;
    arcSizes.reserve(arcs.size());
    for (const GeoRing &arc : arcs)
        arcSizes.append(arc.size());

    QList<TopoFeature> features;
    const bool collection = object.value(QLatin1String("type")).toString() == u"GeometryCollection";
    // A lone geometry is handled as a collection of one.
    const QJsonArray geometries =
            collection ? object.value(QLatin1String("geometries")).toArray() : QJsonArray{object};
    for (const QJsonValue &value : geometries) {
        const QJsonObject geometry = value.toObject();
        TopoFeature feature;
        const QJsonValue id = geometry.value(QLatin1String("id"));
        // A numeric id becomes integer text, matching string ids such as "250"; an id of any other
        // type is left empty.
        feature.id = id.isDouble() ? QString::number(id.toInteger()) : id.toString();
        feature.name =
                geometry.value(QLatin1String("properties")).toObject().value(QLatin1String("name")).toString();
        try {
            Expansion counted;
            // Counting comes first, so the limits refuse an oversized geometry before read builds
            // its rings.
            countGeometry(geometry, arcSizes, counted);
            reader.read(geometry, feature);
            // The decoded outline is checked as a whole, since clipping at the meridian can add
            // points the count did not include.
            if (const QString fault = ShapeLimits::outlineFault(feature.polygons); !fault.isEmpty())
                throw invalid(QStringLiteral("its outline would have ") + fault);
        } catch (const AppError &error) {
            // The feature by its name and id, so that the atlas can be mended.
            QString why = error.description();
            if (why.startsWith(NotUsable))
                why.remove(0, NotUsable.size());
            // The id and name are cut to 40 and 80 characters to keep the message short.
            const QString shownId = feature.id.left(40);
            const QString label = feature.name.isEmpty()
                    ? QStringLiteral("the feature with id \"%1\"").arg(shownId)
                    : QStringLiteral("the feature \"%1\" (id \"%2\")").arg(feature.name.left(80), shownId);
            throw invalid(QStringLiteral("%1: %2").arg(label, why));
        }
        features.append(std::move(feature));
    }
    return features;
}
