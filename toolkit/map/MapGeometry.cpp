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
        QRectF bounds;
        for (const QList<QPointF> &ring : place.rings) {
            if (ring.isEmpty())
                continue;
            QPolygonF polygon;
            polygon.reserve(ring.size() + 1);
            for (const QPointF &p : ring)
                polygon.append(drawn(p));
            polygon.append(polygon.first());
            bounds = bounds.united(polygon.boundingRect());
            rings.append(std::move(polygon));
        }
        m_pathBounds.insert(place.id, bounds);
        m_rings.insert(place.id, std::move(rings));
    }
    // The points live on in the rings.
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

QPainterPath MapGeometry::path(qint32 id, int level) const
{
    const auto found = m_rings.constFind(id);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (found == m_rings.constEnd())
        return path;
    const bool full = level >= FullLevel;
    QList<QPolygonF> kept;
    kept.reserve(found->size());
    qsizetype points = 0;
    for (const QPolygonF &ring : *found) {
        if (full) {
            points += ring.size();
            continue;
        }
        // The ring without its closing point, simplified, closes itself again.
        QPolygonF simpler = simplified(ring.mid(0, ring.size() - 1), Tolerances[level]);
        points += simpler.size();
        kept.append(std::move(simpler));
    }
    path.reserve(points);
    for (const QPolygonF &ring : full ? *found : kept)
        path.addPolygon(ring);
    return path;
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
    for (auto it = m_rings.cbegin(); it != m_rings.cend(); ++it) {
        if (!m_pathBounds.value(it.key()).contains(at))
            continue;
        // Inside by the even-odd rule: within an odd number of rings.
        int within = 0;
        for (const QPolygonF &ring : it.value())
            within += ring.containsPoint(at, Qt::OddEvenFill) ? 1 : 0;
        if (within % 2 == 1)
            return it.key();
    }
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
