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
    // The whole world's projected bounds.
    static QRectF worldBounds();
};
