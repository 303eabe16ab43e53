#pragma once

#include "core/map/GeoShape.h"

#include <QByteArray>

// The stored form of a country's outline: counts and coordinates in
// hundred-thousandths of a degree, little-endian. Reading checks every count
// against the bytes that remain, so a damaged value gives an error, never a
// read past its end. Every polygon has a ring, every ring three points.
class ShapeBlob
{
public:
    static QByteArray encode(const GeoPolygons &polygons);
    // Throws AppError (5) when the bytes are not an outline.
    static GeoPolygons decode(const QByteArray &bytes);
};
