#include "toolkit/map/MapGeometry.h"

#include "core/map/EqualEarth.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The ring without the points that lie within `tolerance` of the last one
// kept; a ring that would shrink below a triangle stays whole.
QPolygonF simplified(const QPolygonF &ring, double tolerance)
{
    QPolygonF kept;
    kept.reserve(ring.size() / 4 + 4);
    for (const QPointF &p : ring) {
        if (kept.isEmpty() || std::abs(p.x() - kept.last().x()) + std::abs(p.y() - kept.last().y()) > tolerance)
            kept.append(p);
    }
    if (kept.size() < 4)
        return ring;
    kept.append(kept.first());
    return kept;
}

} // namespace

MapGeometry::MapGeometry(WorldMap map) : m_map(std::move(map))
{
    for (const MapPlace &place : m_map.places()) {
        if (place.rings.isEmpty())
            continue;
        QList<QPolygonF> rings;
        rings.reserve(place.rings.size());
        for (const QList<QPointF> &ring : place.rings) {
            QPolygonF polygon;
            polygon.reserve(ring.size() + 1);
            for (const QPointF &p : ring)
                polygon.append(drawn(p));
            rings.append(polygon);
        }
        addPath(place.id, rings);
    }
    // The points live on in the paths.
    m_map.releaseRings();
    // The globe's edge: the meridians of 180 degrees west and east.
    QPolygonF edge;
    for (int lat = -90; lat <= 90; ++lat)
        edge.append(drawn(EqualEarth::project(180, lat)));
    for (int lat = 90; lat >= -90; --lat)
        edge.append(drawn(EqualEarth::project(-180, lat)));
    m_globe.addPolygon(edge);
    m_globe.closeSubpath();
}

void MapGeometry::addPath(qint32 id, const QList<QPolygonF> &rings)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    QPainterPath simpler[SimplifiedLevels];
    for (QPainterPath &each : simpler)
        each.setFillRule(Qt::OddEvenFill);
    for (QPolygonF polygon : rings) {
        if (polygon.isEmpty())
            continue;
        for (int level = 0; level < SimplifiedLevels; ++level)
            simpler[level].addPolygon(simplified(polygon, Tolerances[level]));
        if (polygon.first() != polygon.last())
            polygon.append(polygon.first());
        path.addPolygon(polygon);
    }
    m_pathBounds.insert(id, path.controlPointRect());
    m_paths.insert(id, path);
    for (int level = 0; level < SimplifiedLevels; ++level)
        m_simplified[level].insert(id, simpler[level]);
}

namespace {

// The ring's points as longitude and latitude, taken from its drawing on a map centred on 0.
QList<QPointF> degreesOf(const QPolygonF &drawnRing)
{
    QList<QPointF> degrees;
    degrees.reserve(drawnRing.size());
    for (const QPointF &p : drawnRing)
        degrees.append(EqualEarth::inverse(QPointF(p.x(), -p.y())));
    return degrees;
}

// The ring drawn on a map centred on `centre`. A ring that the map's edge
// cuts (a jump of more than half the world between two points) is drawn
// twice, each copy with the points beyond its side of the edge held on it.
QList<QPolygonF> moved(const QList<QPointF> &degrees, double centre)
{
    QList<double> lambdas;
    lambdas.reserve(degrees.size());
    bool cut = false;
    for (const QPointF &p : degrees) {
        lambdas.append(EqualEarth::wrapped(p.x() - centre));
        if (lambdas.size() > 1 && std::abs(lambdas.last() - lambdas.at(lambdas.size() - 2)) > 180)
            cut = true;
    }
    const auto drawnAt = [](double lambda, double latitude) {
        return MapGeometry::drawn(EqualEarth::project(std::clamp(lambda, -180.0, 180.0), latitude));
    };
    QList<QPolygonF> rings;
    if (!cut) {
        QPolygonF ring;
        ring.reserve(degrees.size());
        for (qsizetype i = 0; i < degrees.size(); ++i)
            ring.append(drawnAt(lambdas[i], degrees[i].y()));
        rings.append(ring);
        return rings;
    }
    for (const int side : {-1, 1}) {
        QPolygonF ring;
        ring.reserve(degrees.size());
        bool inside = false; // some point off the edge itself
        for (qsizetype i = 0; i < degrees.size(); ++i) {
            double lambda = lambdas[i];
            if (side > 0 && lambda < 0)
                lambda += 360;
            else if (side < 0 && lambda > 0)
                lambda -= 360;
            inside = inside || std::abs(lambda) < 179.999;
            ring.append(drawnAt(lambda, degrees[i].y()));
        }
        if (inside)
            rings.append(ring);
    }
    return rings;
}

} // namespace

MapGeometry::MapGeometry(const MapGeometry &world, double centralLongitude)
    : m_centralLongitude(EqualEarth::wrapped(centralLongitude)), m_globe(world.m_globe)
{
    QHash<qint32, QRectF> bounds;
    for (auto it = world.m_paths.cbegin(); it != world.m_paths.cend(); ++it) {
        const qint32 id = it.key();
        // Only the places within reach of the middle are seen closely; the
        // far ones, seen on the world's scale, are moved in their coarsest
        // form, which is several times faster.
        const QRectF box = world.m_pathBounds.value(id);
        double west = 180, east = -180;
        for (const double y : {box.top(), box.center().y(), box.bottom()}) {
            west = std::min(west, EqualEarth::inverse(QPointF(box.left(), -y)).x());
            east = std::max(east, EqualEarth::inverse(QPointF(box.right(), -y)).x());
        }
        const double fromMiddle = std::min(std::abs(EqualEarth::wrapped(west - m_centralLongitude)),
                                           std::abs(EqualEarth::wrapped(east - m_centralLongitude)));
        const bool near = (west <= m_centralLongitude && m_centralLongitude <= east) || fromMiddle < NearDegrees;
        const QPainterPath &source = near ? it.value() : world.m_simplified[0].value(id);
        QList<QPolygonF> rings;
        for (const QPolygonF &ring : source.toSubpathPolygons())
            rings.append(moved(degreesOf(ring), m_centralLongitude));
        if (near) {
            addPath(id, rings);
        } else {
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            for (const QPolygonF &ring : std::as_const(rings))
                path.addPolygon(ring);
            m_pathBounds.insert(id, path.controlPointRect());
            m_paths.insert(id, path);
            for (int level = 0; level < SimplifiedLevels; ++level)
                m_simplified[level].insert(id, path);
        }
        bounds.insert(id, drawn(m_pathBounds.value(id)));
    }
    m_map = world.m_map.recentred(m_centralLongitude, bounds);
}

int MapGeometry::levelAt(double scale)
{
    // Within a pixel and a half of the points kept, the ones left out are not missed.
    for (int level = 0; level < SimplifiedLevels; ++level)
        if (scale * Tolerances[level] < 1.5)
            return level;
    return FullLevel;
}

QTransform MapGeometry::transform(const QRectF &region, const QRectF &target)
{
    const QRectF shown = drawn(region);
    if (shown.width() <= 0 || shown.height() <= 0 || target.isEmpty())
        return {};
    const double scale = std::min(target.width() / shown.width(), target.height() / shown.height());
    QPointF offset = target.center() - shown.center() * scale;
    // What the proportions add around the region is taken from the map
    // rather than from the empty space beyond its edges, as far as the map reaches.
    const QRectF world = drawn(WorldMap::world());
    const auto keepWithin = [](double offset, double start, double length, double targetStart,
                               double targetLength) {
        if (length <= targetLength)
            return targetStart + (targetLength - length) / 2 - start;
        return std::clamp(offset, targetStart + targetLength - (start + length), targetStart - start);
    };
    offset.setX(
            keepWithin(offset.x(), world.left() * scale, world.width() * scale, target.left(), target.width()));
    offset.setY(
            keepWithin(offset.y(), world.top() * scale, world.height() * scale, target.top(), target.height()));
    return QTransform(scale, 0, 0, scale, offset.x(), offset.y());
}

qint32 MapGeometry::placeAt(const QPointF &device, const QTransform &toDevice, double pickRadius) const
{
    bool invertible = false;
    const QTransform toMap = toDevice.inverted(&invertible);
    if (!invertible)
        return 0;
    const QPointF at = toMap.map(device);

    qint32 nearest = 0;
    double best = pickRadius;
    for (const MapPlace &place : m_map.places()) {
        const bool circle =
                place.small || (!place.outlined && place.radius == 0 && place.kind == CountryShape::Kind::Marker);
        if (!circle)
            continue;
        const double distance = QLineF(device, toDevice.map(drawn(place.centre))).length();
        if (distance <= best) {
            best = distance;
            nearest = place.id;
        }
    }
    if (nearest != 0)
        return nearest;
    for (auto it = m_paths.cbegin(); it != m_paths.cend(); ++it)
        if (m_pathBounds.value(it.key()).contains(at) && it.value().contains(at))
            return it.key();
    if (!m_globe.contains(at))
        return 0;
    // Open sea: the ocean whose centre is nearest among those that reach here.
    double closest = std::numeric_limits<double>::max();
    for (const MapPlace &place : m_map.places()) {
        if (place.radius <= 0)
            continue;
        const double distance = QLineF(at, drawn(place.centre)).length();
        if (distance <= place.radius && distance < closest) {
            closest = distance;
            nearest = place.id;
        }
    }
    return nearest;
}
