#pragma once

#include <QList>
#include <QPointF>

// A point of a stored outline in projected units: two floats, half the size
// of a QPointF, for the atlas's 100,000-odd points. The map spans about 5.4
// units, where a float's step is at most 2.4e-7 units: under a hundredth of a
// pixel on a window of 1,300 pixels at the deepest zoom (64 times the world).
struct RingPoint
{
    float x = 0;
    float y = 0;

    RingPoint() = default;
    RingPoint(float x, float y) : x(x), y(y) {}
    explicit RingPoint(const QPointF &p) : x(float(p.x())), y(float(p.y())) {}
    QPointF point() const { return {x, y}; }

    friend bool operator==(const RingPoint &, const RingPoint &) = default;
};
using RingPoints = QList<RingPoint>;
