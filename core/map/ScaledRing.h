#pragma once

#include "core/map/RingPoint.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <limits>
#include <vector>

// One ring of an outline, ready to be drawn at any scale with only the
// points that scale can show, so that a drawing costs what it covers on
// screen rather than what is stored.
//
// Each point carries the area of the triangle it makes with its neighbours
// at the moment it is left out, the smallest first (Visvalingam–Whyatt),
// never less than the area of a point left out before it. A drawing at a
// scale keeps the points whose area is at least `LeastArea` square pixels:
// a thin spike, however long, covers little and goes, while a gentle curve
// stays within about a pixel. The areas are worked out once; every scale
// then takes its points in one pass. The points are stored as floats.
class ScaledRing
{
public:
    // Square device pixels a point must cover to be drawn.
    static constexpr double LeastArea = 0.5;
    // A ring under this many device pixels across is drawn as a dot.
    static constexpr double DotPixels = 1.0;

    ScaledRing() = default;
    // `points` closed or not: a last point equal to the first is left out.
    explicit ScaledRing(const QList<QPointF> &points);
    explicit ScaledRing(RingPoints points);

    // Many rings made at once, the areas worked out on other threads with
    // memory taken on this one: `areas` has one for each of the points
    // (opened: see `open`), filled by `workOut`.
    ScaledRing(RingPoints points, QList<float> areas);
    // Room to work out areas in, reused from ring to ring; `reserve` it for
    // the largest ring on the thread whose memory it should take.
    struct Work
    {
        std::vector<qint32> previous, next, heap, place;
        std::vector<double> current;
        void reserve(qsizetype points);
    };
    static void workOut(const RingPoints &points, float *areas, Work &work);
    // Leaves out a last point equal to the first.
    static void open(RingPoints &points);

    bool isEmpty() const { return m_points.isEmpty(); }
    // The stored points, without a closing point.
    QList<QPointF> points() const;
    const QRectF &bounds() const { return m_bounds; }

    // The points to draw at `scale` device pixels per unit, closed (the
    // first point again at the end); a dot of a pixel for a ring smaller
    // than that. Never more than `budget` of the ring's size on screen.
    // With `finest`, no more detail than that scale shows (a far place on a
    // map centred elsewhere).
    QList<QPointF> at(double scale, double finest = std::numeric_limits<double>::infinity()) const;

    // The most points a ring spanning `width` by `height` device pixels is
    // drawn with: one for each pixel of its width and height (and a few).
    // An ordinary outline simplified to a pixel needs far fewer; a ring of
    // spikes that each cover enough to stay is cut to it, as the cost of
    // filling spikes grows with their number times their length.
    static qsizetype budget(double width, double height);

private:
    // Which points `scale` keeps: those with an area over `*above`, and of
    // those with exactly that area the first `*equal` (all of them when
    // nothing had to be cut for the budget).
    void keptAt(double scale, float *above, qsizetype *equal) const;
    // Calls `keep` with the index of each point kept at `scale`, in order.
    template <typename Keep>
    void eachKept(double scale, Keep keep) const;

    RingPoints m_points;
    QList<float> m_areas; // one per point, in units squared
    QRectF m_bounds;
};
