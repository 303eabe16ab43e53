#pragma once

#include "core/map/GeoShape.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

// Where one country of the list lies, as the importer stored it.
struct CountryShape
{
    enum class Kind {
        Outline, // land with an outline of its own
        Marker,  // too small or without an outline: a place (an island, an ocean)
        World,   // the whole map
        Members, // a union shown as its member countries
    };

    qint32 id = 0;
    Kind kind = Kind::Marker;
    GeoPolygons outline;          // degrees
    std::optional<QPointF> place; // longitude, latitude of the country's own coordinates
    std::optional<QPointF> capital;
    QList<qint32> members; // the member countries' Ids
    double extent = 0;     // an ocean's or a marker's size across, in degrees (0: a point)
    QString region;        // where it lies, in words ("Europe")
};

// The shapes of a database, or the news that it has none.
struct ShapeSet
{
    bool available = false;
    QList<CountryShape> shapes;
};
