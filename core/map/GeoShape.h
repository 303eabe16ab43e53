#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

// Longitude (x) and latitude (y) in degrees.
using GeoRing = QList<QPointF>; // closed: the last point joins the first
struct GeoPolygon
{
    QList<GeoRing> rings; // the outline first, then its holes

    friend bool operator==(const GeoPolygon &, const GeoPolygon &) = default;
};
using GeoPolygons = QList<GeoPolygon>;

// The smallest rectangle holding every point of a ring that has one.
QRectF ringBounds(const QList<QPointF> &ring);
