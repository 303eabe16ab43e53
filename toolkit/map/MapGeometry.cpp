#include "toolkit/map/MapGeometry.h"

#include "core/map/EqualEarth.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <numbers>
#include <system_error>
#include <vector>

MapGeometry::MapGeometry(WorldMap map) : m_map(std::move(map))
{
    // Each place's points are turned y down where they lie and live on in
    // its rings: the outlines are never held twice, not even while made.
    struct Ring
    {
        qsizetype place;
        RingPoints points;
        QList<float> areas;
        float *into;
    };
    std::vector<Ring> rings;
    qsizetype total = 0, largest = 0;
    for (qsizetype i = 0; i < m_map.places().size(); ++i)
        for (RingPoints &points : m_map.takeRings(i)) {
            ScaledRing::open(points);
            if (points.isEmpty())
                continue;
            for (RingPoint &p : points)
                p.y = -p.y;
            total += points.size();
            largest = std::max(largest, points.size());
            QList<float> areas(points.size());
            float *into = areas.data();
            rings.push_back({i, std::move(points), std::move(areas), into});
        }
    // Working out which points each scale keeps is most of the cost of the
    // map's first opening: it is shared between this thread and one more,
    // about half of the points each. All the memory is taken here, before:
    // a thread's own allocations would stay in a heap of its own.
    ScaledRing::Work here, there;
    here.reserve(largest);
    there.reserve(largest);
    std::size_t half = 0;
    for (qsizetype seen = 0; half < rings.size() && seen < total / 2; ++half)
        seen += rings[half].points.size();
    const auto workOut = [&rings](std::size_t from, std::size_t to, ScaledRing::Work *work) {
        for (std::size_t i = from; i < to; ++i)
            ScaledRing::workOut(rings[i].points, rings[i].into, *work);
    };
    std::future<void> rest;
    try {
        rest = std::async(std::launch::async, workOut, half, rings.size(), &there);
    } catch (const std::system_error &) {
        // No thread to be had: all of them here.
        rest = std::async(std::launch::deferred, workOut, half, rings.size(), &there);
    }
    workOut(0, half, &here);
    rest.get();
    for (std::size_t i = 0; i < rings.size();) {
        const qsizetype place = rings[i].place;
        QList<ScaledRing> made;
        for (; i < rings.size() && rings[i].place == place; ++i)
            made.append(ScaledRing(std::move(rings[i].points), std::move(rings[i].areas)));
        addPath(m_map.places().at(place).id, std::move(made));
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
    return pathAt(id, std::nullopt);
}

QPainterPath MapGeometry::path(qint32 id, double scale) const
{
    return pathAt(id, scale);
}

QPainterPath MapGeometry::path(qint32 id, double scale, const QList<QRectF> &within) const
{
    return pathAt(id, scale, &within);
}

QPainterPath MapGeometry::pathAt(qint32 id, std::optional<double> scale, const QList<QRectF> *within) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const auto found = m_rings.constFind(id);
    if (found == m_rings.constEnd())
        return path;
    const QList<QPolygonF> rings = drawnRings(id, *found, scale, within);
    qsizetype points = 0;
    for (const QPolygonF &ring : rings)
        points += ring.size();
    path.reserve(points);
    for (const QPolygonF &ring : rings)
        path.addPolygon(ring);
    return path;
}

double MapGeometry::scaleOf(const QTransform &transform)
{
    return std::sqrt(std::abs(transform.determinant()));
}

namespace {

// The ring (without its closing point) drawn on a map centred on `centre`.
// Equal Earth keeps each point's height and draws its longitude in
// proportion at that height, so a point moves along its row without a way
// back to degrees. A ring that the map's edge cuts (a jump of more than half
// the world between two points) is drawn twice, each copy with the points
// beyond its side of the edge held on it. Each copy is closed.
QList<QPolygonF> moved(const QList<QPointF> &points, double centre)
{
    constexpr double radians = std::numbers::pi / 180.0;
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
    QList<QPolygonF> rings;
    if (points.isEmpty())
        return rings;
    const auto closed = [](QPolygonF ring) {
        ring.append(ring.first());
        return ring;
    };
    if (!cut) {
        QPolygonF drawn;
        drawn.reserve(points.size() + 1);
        for (qsizetype i = 0; i < points.size(); ++i)
            drawn.append(drawnAt(i, lambdas[i]));
        rings.append(closed(std::move(drawn)));
        return rings;
    }
    for (const int side : {-1, 1}) {
        QPolygonF drawn;
        drawn.reserve(points.size() + 1);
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
            rings.append(closed(std::move(drawn)));
    }
    return rings;
}

} // namespace

QList<QPolygonF> MapGeometry::drawnRings(qint32 id, const QList<ScaledRing> &rings, std::optional<double> scale,
                                         const QList<QRectF> *within) const
{
    QList<QPolygonF> drawn;
    drawn.reserve(rings.size());
    const bool centred = m_centralLongitude != 0;
    // Only the places within reach of the middle are seen closely; the far
    // ones keep the detail of the world's scale.
    const bool far = centred && m_far.contains(id);
    // A ring's stored bounds are where the map centred on 0 draws it; a
    // ring without width or height (drawn as a dot) meets what it touches.
    const auto meets = [within, centred](const ScaledRing &ring) {
        const QRectF &box = ring.bounds();
        return !within || centred || std::any_of(within->cbegin(), within->cend(), [&box](const QRectF &area) {
            return area.left() <= box.right() && box.left() <= area.right() && area.top() <= box.bottom()
                    && box.top() <= area.bottom();
        });
    };
    for (const ScaledRing &ring : rings) {
        if (!meets(ring))
            continue;
        QList<QPointF> points;
        if (scale)
            points = ring.at(*scale, far ? CoarseScale : std::numeric_limits<double>::infinity());
        else if (far)
            points = ring.at(CoarseScale);
        else
            points = ring.points();
        if (points.isEmpty())
            continue;
        if (scale || far)
            points.removeLast(); // the closing point
        if (!centred) {
            QPolygonF closed(std::move(points));
            closed.append(closed.first());
            drawn.append(std::move(closed));
            continue;
        }
        drawn.append(moved(points, m_centralLongitude));
    }
    return drawn;
}

MapGeometry::MapGeometry(const MapGeometry &world, double centralLongitude)
    : m_centralLongitude(EqualEarth::wrapped(centralLongitude)), m_rings(world.m_rings), m_globe(world.m_globe)
{
    QHash<qint32, QRectF> bounds;
    for (auto it = m_rings.cbegin(); it != m_rings.cend(); ++it) {
        const qint32 id = it.key();
        const QRectF box = world.m_pathBounds.value(id);
        double west = 180, east = -180;
        for (const double y : {box.top(), box.center().y(), box.bottom()}) {
            west = std::min(west, EqualEarth::inverse(QPointF(box.left(), -y)).x());
            east = std::max(east, EqualEarth::inverse(QPointF(box.right(), -y)).x());
        }
        const double fromMiddle = std::min(std::abs(EqualEarth::wrapped(west - m_centralLongitude)),
                                           std::abs(EqualEarth::wrapped(east - m_centralLongitude)));
        const bool near = (west <= m_centralLongitude && m_centralLongitude <= east) || fromMiddle < NearDegrees;
        if (!near)
            m_far.insert(id);
        // The outline's bounds on this map, from the points moved one ring at a time.
        QRectF moved;
        for (const QPolygonF &ring : drawnRings(id, it.value(), std::nullopt))
            moved = moved.united(ring.boundingRect());
        m_pathBounds.insert(id, moved);
        bounds.insert(id, drawn(moved));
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
