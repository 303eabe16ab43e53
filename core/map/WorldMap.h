#pragma once

#include "core/map/CountryShape.h"
#include "core/map/RingPoint.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

// One country as the map draws it, in projected coordinates (Equal Earth,
// y growing northwards).
struct MapPlace
{
    qint32 id = 0;
    CountryShape::Kind kind = CountryShape::Kind::Marker;
    QList<RingPoints> rings;        // outlines and holes, filled even-odd (until taken)
    bool outlined = false;          // has an outline of its own
    QRectF bounds;                  // of every ring; empty for a marker
    QRectF mainBounds;              // of the part with the capital, or the largest part
    bool small = false;             // under a degree across: drawn as a circle
    QPointF centre;                 // where a circle or a marker goes
    double radius = 0;              // of an ocean's or a sea's area, projected; 0 for a point
    std::optional<QPointF> capital; // projected
    QList<qint32> members;
    QString region;
};

// The projected shapes of a database, looked up by country Id.
class WorldMap
{
public:
    WorldMap() = default;
    // `set` given as a temporary is let go shape by shape while projected.
    explicit WorldMap(ShapeSet set);
    // The shapes of the database at `databasePath`, projected as they are
    // read: the outlines in degrees are held one shape at a time. Throws
    // the reading's errors (ShapeReader).
    static WorldMap read(const QString &databasePath);

    bool available() const { return m_available; }
    const QList<MapPlace> &places() const { return m_places; }
    const MapPlace *place(qint32 id) const;
    // Hands over the outline points of the place at `index` (in places()),
    // leaving it none: its drawing is made from them without a copy.
    QList<RingPoints> takeRings(qsizetype index);
    // What a view shows to put the country in its region: the whole world
    // for the World, for a country without a shape and for an unknown Id.
    QRectF regionOf(qint32 id) const;
    // What a view shows to hold all these places (a region of the world).
    QRectF regionOf(const QList<qint32> &ids) const;
    // Where a map of these places is better centred than on 0: the middle
    // of the longitudes their centres cover, when these lie on both sides
    // of the date line (the widest stretch without any of them is not the
    // one across it, as for Oceania) within half the globe; nothing otherwise.
    std::optional<double> centreAcrossDateLine(const QList<qint32> &ids) const;
    // The whole map.
    static QRectF world();
    // The same places on a map centred on `centralLongitude` (this one being
    // centred on 0), with their outlines' new projected bounds.
    WorldMap recentred(double centralLongitude, const QHash<qint32, QRectF> &bounds) const;
    // Under this size across, in degrees, a place is drawn as a circle.
    static constexpr double SmallDegrees = 1.0;

private:
    // Projects `shape` and adds it; its outline in degrees goes.
    void add(CountryShape &shape);
    // Kept within the map and large enough to show some neighbours.
    static QRectF fitted(QRectF region);

    bool m_available = false;
    QList<MapPlace> m_places;
    QHash<qint32, qsizetype> m_index;
};
