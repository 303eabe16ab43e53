#pragma once

#include "core/map/ScaledRing.h"
#include "core/map/WorldMap.h"

#include <QHash>
#include <QPainterPath>
#include <QPolygonF>
#include <QSet>
#include <QTransform>

#include <optional>

// The drawable form of a map: the outlines of every country in projected
// coordinates with y pointing down, made once and shared by every view.
class MapGeometry
{
public:
    explicit MapGeometry(WorldMap map);
    // The same map with its middle on `centralLongitude` (`world` being
    // centred on 0). An outline that the new edge cuts is drawn on both sides.
    // It shares the world's outlines and moves the points each drawing keeps
    // as it is drawn: no second set of the outlines is held.
    MapGeometry(const MapGeometry &world, double centralLongitude);

    // On a map centred elsewhere, places further than this from the middle
    // keep only their coarsest outline.
    static constexpr double NearDegrees = 100;
    // The longitude in the middle of the map.
    double centralLongitude() const { return m_centralLongitude; }

    const WorldMap &map() const { return m_map; }
    bool available() const { return m_map.available(); }
    // The scale (device pixels per projected unit) of the coarsest drawing
    // kept: a world map of about 2,000 pixels across.
    static constexpr double CoarseScale = 400;
    // The outline with every stored point; empty for a place without one.
    QPainterPath path(qint32 id) const;
    // The outline as drawn at `scale` device pixels per projected unit: only
    // the points that scale shows, and never more than the outline's size on
    // screen can show (see ScaledRing). Made for each drawing from the one
    // stored set of outlines: a stored path per scale would hold the points
    // many times over, and a path that has been drawn keeps a second form of
    // its points for as long as it lives.
    QPainterPath path(qint32 id, double scale) const;
    // The same with only the rings that meet one of `within` (y down): a
    // ring elsewhere draws nothing there, and costs its points to draw.
    QPainterPath path(qint32 id, double scale, const QList<QRectF> &within) const;
    // The scale of a painter's transformation (device pixels per unit).
    static double scaleOf(const QTransform &transform);
    // The outline's bounds, y down.
    QRectF pathBounds(qint32 id) const { return m_pathBounds.value(id); }
    // The outline of the whole globe (the sea).
    const QPainterPath &globe() const { return m_globe; }
    // Where a place's circle or marker goes, y down.
    static QPointF drawn(const QPointF &projected) { return QPointF(projected.x(), -projected.y()); }
    static QRectF drawn(const QRectF &projected)
    {
        return QRectF(projected.left(), -projected.bottom(), projected.width(), projected.height());
    }
    // Maps `region` (projected, y up) onto `target`, keeping the proportions
    // and centring what is left over.
    static QTransform transform(const QRectF &region, const QRectF &target);

    // The place under a device point: a circle within `pickRadius` device
    // pixels first, then an outline, then an ocean's area. 0 for none.
    qint32 placeAt(const QPointF &device, const QTransform &toDevice, double pickRadius) const;

private:
    void addPath(qint32 id, QList<ScaledRing> rings);
    // The path of the outline `id`, at every stored point or at `scale`.
    QPainterPath pathAt(qint32 id, std::optional<double> scale, const QList<QRectF> *within = nullptr) const;
    // The rings of the outline `id` as drawn at `scale` (every stored point
    // without one), closed, on this map's centre.
    QList<QPolygonF> drawnRings(qint32 id, const QList<ScaledRing> &rings, std::optional<double> scale,
                                const QList<QRectF> *within = nullptr) const;

    WorldMap m_map;
    double m_centralLongitude = 0;
    // Each outline's rings, y down, filled even-odd, on the map centred on 0
    // (shared by every map centred elsewhere).
    QHash<qint32, QList<ScaledRing>> m_rings;
    // On a map centred elsewhere, the places seen only on the world's scale.
    QSet<qint32> m_far;
    QHash<qint32, QRectF> m_pathBounds;
    QPainterPath m_globe;
};
