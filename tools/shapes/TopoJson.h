#pragma once

#include "core/map/GeoShape.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One geometry of a TopoJSON object, as plain outlines in degrees.
struct TopoFeature
{
    QString id;
    QString name;          // its "name" property, if any
    GeoPolygons polygons;  // every ring lies within -180..180 degrees
    QList<QPointF> points; // of Point and MultiPoint geometries
};

// Reads a TopoJSON topology: shared arcs, delta-coded and quantised or not,
// polygons with holes. A ring that crosses the 180th meridian is cut there
// into one piece on each side, so that each can be drawn within the map.
class TopoJson
{
public:
    // The geometries of the named object. Throws AppError (5) when the text
    // is not a topology, the object is missing, or an arc index is out of range.
    static QList<TopoFeature> decode(const QByteArray &json, const QString &objectName);

    // The pieces of a ring whose longitudes run continuously past +-180
    // degrees, each moved into -180..180. A ring within the range comes back alone.
    static QList<GeoRing> splitAtAntimeridian(const GeoRing &ring);
};
