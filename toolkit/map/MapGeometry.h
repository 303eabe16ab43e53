#pragma once

#include "core/map/WorldMap.h"

#include <QHash>
#include <QPainterPath>
#include <QTransform>

// The drawable form of a map: one path per country in projected
// coordinates with y pointing down, built once and shared by every view.
class MapGeometry
{
public:
    explicit MapGeometry(WorldMap map);
    // The same map with its middle on `centralLongitude` (`world` being
    // centred on 0). An outline that the new edge cuts is drawn on both sides.
    MapGeometry(const MapGeometry &world, double centralLongitude);

    // On a map centred elsewhere, places further than this from the middle
    // keep only their coarsest outline.
    static constexpr double NearDegrees = 100;
    // The longitude in the middle of the map.
    double centralLongitude() const { return m_centralLongitude; }

    const WorldMap &map() const { return m_map; }
    bool available() const { return m_map.available(); }
    // The outlines in four levels of detail: points closer than a level's
    // tolerance (projected units) to the one before are left out.
    static constexpr int SimplifiedLevels = 3;
    static constexpr double Tolerances[SimplifiedLevels] = {0.003, 0.0008, 0.0002};
    static constexpr int FullLevel = SimplifiedLevels;
    // The level that looks like the full outline at this many device pixels
    // per projected unit.
    static int levelAt(double scale);
    // Empty for a place without an outline.
    QPainterPath path(qint32 id, int level = FullLevel) const
    {
        return level >= FullLevel ? m_paths.value(id) : m_simplified[level].value(id);
    }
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
    void addPath(qint32 id, const QList<QPolygonF> &rings);

    WorldMap m_map;
    double m_centralLongitude = 0;
    QHash<qint32, QPainterPath> m_paths;
    QHash<qint32, QPainterPath> m_simplified[SimplifiedLevels];
    QHash<qint32, QRectF> m_pathBounds;
    QPainterPath m_globe;
};
