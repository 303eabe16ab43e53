#pragma once

#include <QPointF>
#include <QRectF>

// The Equal Earth projection (Šavrič, Patterson and Jenny, 2018): areas keep
// their true proportions and shapes stay familiar. Projected y grows
// northwards; the world spans about -2.71..2.71 by -1.32..1.32.
class EqualEarth
{
public:
    static QPointF project(double longitude, double latitude);
    static QPointF project(const QPointF &lonLat) { return project(lonLat.x(), lonLat.y()); }
    // With the map's middle on `centralLongitude`: longitudes are taken
    // from it, wrapped into -180..180.
    static QPointF project(const QPointF &lonLat, double centralLongitude);
    // Longitude and latitude of a projected point (of a map centred on 0).
    static QPointF inverse(const QPointF &projected);
    // The projected width of a radian of longitude at projected height `y`
    // (x is the longitude in radians times it), read from a table: moving a
    // map to another middle then needs no way back to degrees.
    static double radianWidth(double y);
    // A point of a map centred on 0 on the map centred on `centralLongitude`.
    static QPointF recentred(const QPointF &projected, double centralLongitude);
    // The whole world's projected bounds.
    static QRectF worldBounds();
    // A longitude wrapped into -180..180.
    static double wrapped(double longitude);
};
