#include "core/map/WorldMap.h"

#include "core/map/EqualEarth.h"
#include "core/map/ShapeLimits.h"
#include "core/map/ShapeReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

bool ringContains(const GeoRing &ring, const QPointF &p)
{
    bool inside = false;
    for (qsizetype i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const QPointF &a = ring[i], &b = ring[j];
        if ((a.y() > p.y()) != (b.y() > p.y())
            && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

// A rectangle of at least the given size around the same centre.
QRectF atLeast(const QRectF &rect, double width, double height)
{
    const double w = std::max(rect.width(), width);
    const double h = std::max(rect.height(), height);
    return QRectF(rect.center().x() - w / 2, rect.center().y() - h / 2, w, h);
}

QRectF grown(const QRectF &rect, double factor)
{
    return atLeast(rect, rect.width() * factor, rect.height() * factor);
}

// Degrees on the equator, as projected units.
double projectedDegrees(double degrees)
{
    return EqualEarth::project(degrees, 0).x();
}

} // namespace

WorldMap::WorldMap(ShapeSet set) : m_available(set.available)
{
    m_places.reserve(set.shapes.size());
    for (CountryShape &shape : set.shapes)
        add(shape);
}

WorldMap WorldMap::read(const QString &databasePath)
{
    WorldMap map;
    map.m_available = ShapeReader::read(databasePath, [&map](CountryShape &&shape) { map.add(shape); });
    return map;
}

void WorldMap::add(CountryShape &shape)
{
    MapPlace place;
    place.id = shape.id;
    place.kind = shape.kind;
    place.members = shape.members;
    place.region = shape.region;
    if (shape.capital)
        place.capital = EqualEarth::project(*shape.capital);

    QRectF degrees;
    double largest = -1;
    const GeoPolygon *main = nullptr;
    qsizetype mainRing = -1; // its outline's place in place.rings
    bool mainHasCapital = false;
    // More points than any real country has are thinned here, once: what
    // is drawn, exported and printed then costs what a real country does.
    const qsizetype points = ShapeLimits::pointCount(shape.outline);
    const double share = points > ShapeLimits::MaxDrawnPoints ? double(ShapeLimits::MaxDrawnPoints) / points : 1;
    QList<QRectF> ringBoxes; // of each projected ring, as exact as the projection
    for (const GeoPolygon &polygon : shape.outline) {
        if (polygon.rings.isEmpty() || polygon.rings.first().isEmpty())
            continue;
        const QRectF outer = ringBounds(polygon.rings.first());
        degrees = degrees.isNull() ? outer : degrees.united(outer);
        // The part with the capital is the country's main part; without
        // a capital inside any part, the largest one.
        bool isMain = false;
        if (!mainHasCapital) {
            const double size = outer.width() * outer.height();
            if (shape.capital && ringContains(polygon.rings.first(), *shape.capital)) {
                isMain = mainHasCapital = true;
            } else if (size > largest) {
                largest = size;
                isMain = true;
            }
        }
        if (isMain) {
            main = &polygon;
            mainRing = place.rings.size();
        }
        for (const GeoRing &ring : polygon.rings) {
            if (ring.isEmpty())
                continue;
            const GeoRing drawn = share < 1
                    ? ShapeLimits::thinned(ring, std::max<qsizetype>(3, qsizetype(ring.size() * share)))
                    : ring;
            RingPoints projected;
            projected.reserve(drawn.size());
            double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
            for (const QPointF &p : drawn) {
                const QPointF at = EqualEarth::project(p);
                left = std::min(left, at.x());
                right = std::max(right, at.x());
                bottom = std::min(bottom, at.y());
                top = std::max(top, at.y());
                projected.append(RingPoint(at));
            }
            ringBoxes.append(QRectF(QPointF(left, bottom), QPointF(right, top)));
            place.rings.append(std::move(projected));
        }
    }
    place.outlined = !place.rings.isEmpty();
    if (place.outlined) {
        place.bounds = ringBoxes.first();
        for (const QRectF &box : std::as_const(ringBoxes))
            place.bounds = place.bounds.united(box);
        if (share < 1) {
            // The main part's whole outline, not only the points drawn.
            QList<QPointF> outer;
            for (const QPointF &p : main->rings.first())
                outer.append(EqualEarth::project(p));
            place.mainBounds = ringBounds(outer);
        } else {
            place.mainBounds = ringBoxes.at(mainRing);
        }
        place.small = std::max(degrees.width(), degrees.height()) < SmallDegrees;
        place.centre = place.small ? place.bounds.center() : place.mainBounds.center();
    } else if (shape.place) {
        place.centre = EqualEarth::project(*shape.place);
    } else if (shape.capital) {
        place.centre = *place.capital;
    }
    place.radius = projectedDegrees(shape.extent) / 2;
    m_index.insert(place.id, m_places.size());
    m_places.append(std::move(place));
    // The outline in degrees goes once projected: the points are held
    // in one form at a time.
    shape.outline = {};
}

const MapPlace *WorldMap::place(qint32 id) const
{
    const auto it = m_index.constFind(id);
    return it == m_index.constEnd() ? nullptr : &m_places[it.value()];
}

QList<RingPoints> WorldMap::takeRings(qsizetype index)
{
    return std::exchange(m_places[index].rings, {});
}

WorldMap WorldMap::recentred(double centralLongitude, const QHash<qint32, QRectF> &bounds) const
{
    const auto moved = [centralLongitude](const QPointF &projected) {
        return EqualEarth::recentred(projected, centralLongitude);
    };
    // A box is followed along its edges, which curve once moved.
    const auto movedBox = [&moved](const QRectF &box) {
        if (box.isNull())
            return box;
        QList<QPointF> edge;
        for (int i = 0; i <= 4; ++i) {
            const double x = box.left() + box.width() * i / 4, y = box.top() + box.height() * i / 4;
            for (const QPointF &p : {QPointF(x, box.top()), QPointF(x, box.bottom()), QPointF(box.left(), y),
                                     QPointF(box.right(), y)})
                edge.append(moved(p));
        }
        return ringBounds(edge);
    };
    WorldMap map;
    map.m_available = m_available;
    map.m_index = m_index;
    map.m_places = m_places;
    for (MapPlace &place : map.m_places) {
        place.rings.clear();
        if (place.capital)
            place.capital = moved(*place.capital);
        if (place.outlined) {
            place.bounds = bounds.value(place.id, movedBox(place.bounds));
            place.mainBounds = movedBox(place.mainBounds);
            place.centre = place.small ? place.bounds.center() : place.mainBounds.center();
        } else {
            place.centre = moved(place.centre);
        }
    }
    return map;
}

QRectF WorldMap::world()
{
    return EqualEarth::worldBounds();
}

QRectF WorldMap::regionOf(qint32 id) const
{
    const MapPlace *shown = place(id);
    if (!shown)
        return world();
    QRectF region;
    switch (shown->kind) {
    case CountryShape::Kind::World:
        return world();
    case CountryShape::Kind::Members:
        return regionOf(shown->members);
    case CountryShape::Kind::Outline: {
        // A small country gets a wide margin of neighbours, a vast one a narrow one.
        const double size = std::max(shown->mainBounds.width(), shown->mainBounds.height());
        region = grown(shown->mainBounds, std::clamp(2.4 - size, 1.2, 2.4));
        break;
    }
    case CountryShape::Kind::Marker:
        region = QRectF(shown->centre, QSizeF(0, 0));
        region = atLeast(region, shown->radius * 2.6, shown->radius * 2.0);
        break;
    }
    return fitted(region);
}

QRectF WorldMap::regionOf(const QList<qint32> &ids) const
{
    QRectF region;
    bool any = false;
    for (qint32 id : ids) {
        const MapPlace *p = place(id);
        if (!p || p->kind == CountryShape::Kind::World || p->kind == CountryShape::Kind::Members)
            continue;
        // A marker or a small island counts by its centre.
        // (a rectangle of no size would not count in a union).
        const QRectF part = !p->mainBounds.isNull() ? p->mainBounds
                                                    : QRectF(p->centre - QPointF(1e-6, 1e-6), QSizeF(2e-6, 2e-6));
        region = any ? region.united(part) : part;
        any = true;
    }
    if (!any)
        return world();
    return fitted(grown(region, 1.2));
}

std::optional<double> WorldMap::centreAcrossDateLine(const QList<qint32> &ids) const
{
    QList<double> longitudes;
    for (qint32 id : ids) {
        const MapPlace *p = place(id);
        if (p && p->kind != CountryShape::Kind::World && p->kind != CountryShape::Kind::Members)
            longitudes.append(EqualEarth::inverse(p->centre).x());
    }
    if (longitudes.size() < 2)
        return std::nullopt;
    std::sort(longitudes.begin(), longitudes.end());
    // The widest stretch without a place is where the region is not; when
    // that is the stretch across the date line, the map's own middle serves.
    double widest = longitudes.first() + 360 - longitudes.last();
    std::optional<double> centre;
    for (qsizetype i = 1; i < longitudes.size(); ++i) {
        const double gap = longitudes[i] - longitudes[i - 1];
        if (gap > widest) {
            widest = gap;
            centre = EqualEarth::wrapped((longitudes[i] + longitudes[i - 1] + 360) / 2);
        }
    }
    // A region round most of the globe (the oceans) keeps the usual map.
    return 360 - widest < 180 ? centre : std::nullopt;
}

QRectF WorldMap::fitted(QRectF region)
{
    // About 25 degrees across at the least: a small island still shows its neighbours.
    const double least = projectedDegrees(25);
    region = atLeast(region, least, least * 0.7);
    const QRectF all = world();
    if (region.width() >= all.width())
        return all;
    // Kept within the map, moved rather than cut, so that no view is mostly empty.
    region.setHeight(std::min(region.height(), all.height()));
    region.moveLeft(std::clamp(region.left(), all.left(), all.right() - region.width()));
    region.moveTop(std::clamp(region.top(), all.top(), all.bottom() - region.height()));
    return region;
}
