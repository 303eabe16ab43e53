/*
 * Finds a ring's bounding rectangle in degrees, where bottom is the smallest latitude; the ring
 * must hold at least one point.
 */
#include "core/map/GeoShape.h"

#include <algorithm>

QRectF ringBounds(const QList<QPointF> &ring)
{
    double left = ring.first().x(), right = left, bottom = ring.first().y(), top = bottom;
    for (const QPointF &p : ring) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}
