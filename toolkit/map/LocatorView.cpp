#include "toolkit/map/LocatorView.h"

#include "core/map/EqualEarth.h"
#include "toolkit/map/MapPainter.h"

#include <algorithm>
#include <cmath>

LocatorView::LocatorView(std::shared_ptr<const MapGeometry> world) : m_world(std::move(world)) {}

std::optional<std::pair<double, double>> LocatorView::span(const MapGeometry &world, qint32 id)
{
    const QPainterPath path = world.path(id, MapGeometry::CoarseScale);
    if (path.isEmpty())
        return std::nullopt;
    QList<double> longitudes;
    longitudes.reserve(path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        longitudes.append(EqualEarth::inverse(QPointF(e.x, -e.y)).x());
    }
    std::sort(longitudes.begin(), longitudes.end());
    // The widest stretch of longitude without the place is where it is not;
    // the rest, however it wraps round, is its span.
    double widest = longitudes.first() + 360 - longitudes.last();
    double west = longitudes.first(), east = longitudes.last();
    for (qsizetype i = 1; i < longitudes.size(); ++i) {
        const double gap = longitudes[i] - longitudes[i - 1];
        if (gap > widest) {
            widest = gap;
            west = longitudes[i];
            east = longitudes[i - 1] + 360;
        }
    }
    return std::pair{west, east};
}

std::shared_ptr<const MapGeometry> LocatorView::centredOn(double longitude)
{
    // In steps of five degrees: the neighbours of a place share its map.
    const double centre = EqualEarth::wrapped(std::round(longitude / 5) * 5);
    if (std::abs(centre) < 1e-9)
        return m_world;
    if (!m_centred || std::abs(m_centred->centralLongitude() - centre) > 1e-9) {
        // The last centred map goes before the next is made: one at a time.
        m_centred.reset();
        m_centred = std::make_shared<const MapGeometry>(*m_world, centre);
    }
    return m_centred;
}

LocatorView::View LocatorView::of(qint32 id)
{
    const MapPlace *place = m_world->map().place(id);
    if (!place || !m_world->available() || place->kind == CountryShape::Kind::World
        || place->kind == CountryShape::Kind::Members)
        return {m_world, m_world->map().regionOf(id)};
    const std::optional<std::pair<double, double>> covered = span(*m_world, id);
    const double width = covered ? covered->second - covered->first : 0;
    // Across the date line, and not around the whole globe (Antarctica): whole, in the middle.
    if (covered && covered->second > 180 && width < 270) {
        const auto geometry = centredOn((covered->first + covered->second) / 2);
        const QRectF bounds = geometry->map().place(id)->bounds;
        const QRectF world = WorldMap::world();
        const double least = EqualEarth::project(25, 0).x();
        const double w = std::max(bounds.width() * 1.2, least), h = std::max(bounds.height() * 1.2, least * 0.7);
        QRectF region(bounds.center().x() - w / 2, bounds.center().y() - h / 2, w, h);
        region.setHeight(std::min(region.height(), world.height()));
        region.moveTop(std::clamp(region.top(), world.top(), world.bottom() - region.height()));
        return {geometry, region.width() >= world.width() ? world : region};
    }
    const QPointF where = EqualEarth::inverse(place->centre);
    if (!place->outlined && std::abs(where.y()) > MapPainter::PolarLatitude) {
        // A place at a pole (the Arctic Ocean): the band of the world around it.
        const QRectF world = WorldMap::world();
        const double height = world.height() * 0.4;
        return {m_world,
                QRectF(world.left(), where.y() > 0 ? world.bottom() - height : world.top(), world.width(),
                       height)};
    }
    const double longitude = where.x();
    const auto geometry = std::abs(longitude) > CentredBeyond ? centredOn(longitude) : m_world;
    return {geometry, geometry->map().regionOf(id)};
}
