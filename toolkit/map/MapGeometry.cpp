#include "toolkit/map/MapGeometry.h"

#include "core/map/EqualEarth.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

MapGeometry::MapGeometry(WorldMap map) : m_map(std::move(map))
{
    // Each place's points are turned y down where they lie and live on in
    // its rings: the outlines are never held twice, not even while made.
    for (qsizetype i = 0; i < m_map.places().size(); ++i) {
        QList<QList<QPointF>> taken = m_map.takeRings(i);
        if (taken.isEmpty())
            continue;
        QList<ScaledRing> rings;
        rings.reserve(taken.size());
        for (QList<QPointF> &ring : taken) {
            if (ring.isEmpty())
                continue;
            for (QPointF &p : ring)
                p = drawn(p);
            rings.append(ScaledRing(std::move(ring)));
        }
        addPath(m_map.places().at(i).id, std::move(rings));
    }
    // The globe's edge: the meridians of 180 degrees west and east.
    QPolygonF edge;
    for (int lat = -90; lat <= 90; ++lat)
        edge.append(drawn(EqualEarth::project(180, lat)));
    for (int lat = 90; lat >= -90; --lat)
        edge.append(drawn(EqualEarth::project(-180, lat)));
    m_globe.addPolygon(edge);
    m_globe.closeSubpath();
}

void MapGeometry::addPath(qint32 id, QList<ScaledRing> rings)
{
    QRectF bounds;
    for (const ScaledRing &ring : std::as_const(rings))
        bounds = bounds.united(ring.bounds());
    m_pathBounds.insert(id, bounds);
    m_rings.insert(id, std::move(rings));
}

QPainterPath MapGeometry::path(qint32 id) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const auto found = m_rings.constFind(id);
    if (found == m_rings.constEnd())
        return path;
    qsizetype points = 0;
    for (const ScaledRing &ring : *found)
        points += ring.points().size() + 1;
    path.reserve(points);
    for (const ScaledRing &ring : *found) {
        QPolygonF closed(ring.points());
        if (!closed.isEmpty())
            closed.append(closed.first());
        path.addPolygon(closed);
    }
    return path;
}

QPainterPath MapGeometry::path(qint32 id, double scale) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const auto found = m_rings.constFind(id);
    if (found == m_rings.constEnd())
        return path;
    QList<QPolygonF> kept;
    kept.reserve(found->size());
    qsizetype points = 0;
    for (const ScaledRing &ring : *found) {
        QPolygonF drawnRing(ring.at(scale));
        points += drawnRing.size();
        kept.append(std::move(drawnRing));
    }
    path.reserve(points);
    for (const QPolygonF &ring : std::as_const(kept))
        path.addPolygon(ring);
    return path;
}

double MapGeometry::scaleOf(const QTransform &transform)
{
    return std::sqrt(std::abs(transform.determinant()));
}

namespace {

// The ring drawn on a map centred on `centre`. Equal Earth keeps each
// point's height and draws its longitude in proportion at that height, so a
// point moves along its row without a way back to degrees. A ring that the
// map's edge cuts (a jump of more than half the world between two points)
// is drawn twice, each copy with the points beyond its side of the edge
// held on it. Each point stays in its place in the ring, so the ring's
// simplification carries over.
QList<ScaledRing> moved(const ScaledRing &ring, double centre)
{
    constexpr double radians = std::numbers::pi / 180.0;
    const QList<QPointF> &points = ring.points();
    QList<double> widths, lambdas;
    widths.reserve(points.size());
    lambdas.reserve(points.size());
    bool cut = false;
    for (const QPointF &p : points) {
        widths.append(EqualEarth::radianWidth(p.y()));
        lambdas.append(EqualEarth::wrapped(p.x() / widths.last() / radians - centre));
        if (lambdas.size() > 1 && std::abs(lambdas.last() - lambdas.at(lambdas.size() - 2)) > 180)
            cut = true;
    }
    if (lambdas.size() > 1 && std::abs(lambdas.last() - lambdas.first()) > 180)
        cut = true;
    const auto drawnAt = [&](qsizetype i, double lambda) {
        return QPointF(std::clamp(lambda, -180.0, 180.0) * radians * widths[i], points[i].y());
    };
    QList<ScaledRing> rings;
    if (!cut) {
        QList<QPointF> drawn;
        drawn.reserve(points.size());
        for (qsizetype i = 0; i < points.size(); ++i)
            drawn.append(drawnAt(i, lambdas[i]));
        rings.append(ring.withPoints(std::move(drawn)));
        return rings;
    }
    for (const int side : {-1, 1}) {
        QList<QPointF> drawn;
        drawn.reserve(points.size());
        bool inside = false; // some point off the edge itself
        for (qsizetype i = 0; i < points.size(); ++i) {
            double lambda = lambdas[i];
            if (side > 0 && lambda < 0)
                lambda += 360;
            else if (side < 0 && lambda > 0)
                lambda -= 360;
            inside = inside || std::abs(lambda) < 179.999;
            drawn.append(drawnAt(i, lambda));
        }
        if (inside)
            rings.append(ring.withPoints(std::move(drawn)));
    }
    return rings;
}

} // namespace

MapGeometry::MapGeometry(const MapGeometry &world, double centralLongitude)
    : m_centralLongitude(EqualEarth::wrapped(centralLongitude)), m_globe(world.m_globe)
{
    QHash<qint32, QRectF> bounds;
    for (auto it = world.m_rings.cbegin(); it != world.m_rings.cend(); ++it) {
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
        QList<ScaledRing> rings;
        for (const ScaledRing &ring : it.value())
            rings.append(moved(near ? ring : ring.reduced(CoarseScale), m_centralLongitude));
        addPath(id, std::move(rings));
        bounds.insert(id, drawn(m_pathBounds.value(id)));
    }
    m_map = world.m_map.recentred(m_centralLongitude, bounds);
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
    for (auto it = m_rings.cbegin(); it != m_rings.cend(); ++it)
        if (m_pathBounds.value(it.key()).contains(at) && path(it.key()).contains(at))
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
