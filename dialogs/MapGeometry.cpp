/*
 * Turns a WorldMap into drawing geometry and answers which place lies under a point. The
 * constructor builds one filled path for each place that has outline rings, plus the outline of
 * the whole globe, all in the coordinates that drawn gives. transform fits a region of the map
 * into a widget rectangle, and placeAt uses the inverse of such a transform to pick a place.
 */
#include "dialogs/MapGeometry.h"

#include "core/EqualEarth.h"

#include <QLineF>

#include <cmath>
#include <limits>

MapGeometry::MapGeometry(WorldMap map) : m_map(std::move(map))
{
    for (const MapPlace &place : m_map.places()) {
        if (place.rings.isEmpty())
            continue;
        QPainterPath path;
        // Odd-even filling turns a ring lying inside another into a hole. A place without rings
        // gets no path and can be picked only as a circle or an ocean.
        path.setFillRule(Qt::OddEvenFill);
        for (const QList<QPointF> &ring : place.rings) {
            QPolygonF polygon;
            polygon.reserve(ring.size() + 1);
            for (const QPointF &p : ring)
                polygon.append(drawn(p));
            // Repeats the first point so that each ring is closed before the next one is added.
            polygon.append(polygon.first());
            path.addPolygon(polygon);
        }
        m_paths.insert(place.id, path);
    }
    // The globe's edge: the meridians of 180 degrees west and east.
    QPolygonF edge;
    // One point per degree of latitude, up one edge meridian and down the other, so that the
    // outline closes into a single shape.
    for (int lat = -90; lat <= 90; ++lat)
        edge.append(drawn(EqualEarth::project(180, lat)));
    for (int lat = 90; lat >= -90; --lat)
        edge.append(drawn(EqualEarth::project(-180, lat)));
    m_globe.addPolygon(edge);
    m_globe.closeSubpath();
}

// Scales evenly by the smaller of the two ratios so that the whole region fits, then centres it.
// Example: a region drawn 200 by 100 into a 400 by 400 target gives scale 2 and offset (0, 100).
// An empty region or target gives the identity transform.
QTransform MapGeometry::transform(const QRectF &region, const QRectF &target)
{
    const QRectF shown = drawn(region);
    if (shown.width() <= 0 || shown.height() <= 0 || target.isEmpty())
        return {};
    const double scale = std::min(target.width() / shown.width(), target.height() / shown.height());
    const QPointF offset = target.center() - shown.center() * scale;
    return QTransform(scale, 0, 0, scale, offset.x(), offset.y());
}

qint32 MapGeometry::placeAt(const QPointF &device, const QTransform &toDevice, double pickRadius) const
{
    bool invertible = false;
    const QTransform toMap = toDevice.inverted(&invertible);
    if (!invertible)
        return 0;
    const QPointF at = toMap.map(device);

    // Tiny places and markers are picked first, by screen distance in pixels, so they stay
    // clickable on top of larger shapes. The nearest centre within pickRadius wins, and a tie goes
    // to the later place.
    qint32 nearest = 0;
    double best = pickRadius;
    for (const MapPlace &place : m_map.places()) {
        const bool circle = place.small || (place.rings.isEmpty() && place.radius == 0
                                            && place.kind == CountryShape::Kind::Marker);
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
    // Next comes the first filled shape that contains the point, in map coordinates; the bounding
    // rectangle rules out most shapes before the exact test.
    for (auto it = m_paths.cbegin(); it != m_paths.cend(); ++it)
        if (it.value().controlPointRect().contains(at) && it.value().contains(at))
            return it.key();
    // Outside the globe's outline nothing is picked, not even an ocean.
    if (!m_globe.contains(at))
        return 0;
    // Open sea: the ocean whose centre is nearest among those that reach here.
    double closest = std::numeric_limits<double>::max();
    // Oceans carry a positive radius in drawn map units. The point must lie within that radius,
    // and the nearest such centre wins; 0 means no place.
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
