/*
 * Gives every point of a ring the area at which Visvalingam–Whyatt removal drops it. workOut
 * unlinks points from a ring of previous/next indices in order of smallest triangle area, taken
 * from AreaHeap. The constructors open the ring, fill the areas and take the bounds. At draw time,
 * keptAt turns LeastArea and the budget into a threshold, and eachKept walks the points in order,
 * keeping those that pass it. The Work vectors are shared by one caller from ring to ring.
 */
#include "core/map/ScaledRing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

double triangleArea(const RingPoint &a, const RingPoint &b, const RingPoint &c)
{
    const double ax = a.x, ay = a.y;
    // ax and ay are doubles, so every difference is taken in double precision; the result is half
    // the absolute cross product.
    return std::abs((b.x - ax) * (c.y - ay) - (c.x - ax) * (b.y - ay)) / 2;
}

// An empty ring gives a null rectangle; the extremes are found in float and only then widened.
QRectF boundsOf(const RingPoints &ring)
{
    if (ring.isEmpty())
        return {};
    float left = ring.first().x, right = left, bottom = ring.first().y, top = bottom;
    for (const RingPoint &p : ring) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

// The points of a ring still in it, smallest area first: a binary heap of
// point indices that knows where each point sits, so that a neighbour's new
// area moves it in place rather than adding a second entry.
class AreaHeap
{
public:
    AreaHeap(const std::vector<double> &area, std::vector<qint32> &heap, std::vector<qint32> &place)
        : m_area(area), m_heap(heap), m_place(place)
    {
        m_heap.resize(area.size());
        m_place.resize(area.size());
        for (std::size_t i = 0; i < area.size(); ++i)
            m_heap[i] = qint32(i);
        // The heap is built bottom-up from the last parent. down() records places only for entries
        // it moves, so the loop after it sets the place of every point.
        for (std::size_t i = m_heap.size() / 2; i-- > 0;)
            down(i);
        for (std::size_t i = 0; i < m_heap.size(); ++i)
            m_place[std::size_t(m_heap[i])] = qint32(i);
    }
    // The heap must not be empty. The last entry moves to the root and sinks; with one entry left,
    // the heap simply becomes empty.
    qint32 pop()
    {
        const qint32 top = m_heap.front();
        set(0, m_heap.back());
        m_heap.pop_back();
        if (!m_heap.empty())
            down(0);
        return top;
    }
    // After the area of `point` changed.
    void update(qint32 point)
    {
        // Only one of the two moves the point. The place is read again because up() may have
        // changed it.
        up(std::size_t(m_place[std::size_t(point)]));
        down(std::size_t(m_place[std::size_t(point)]));
    }

private:
    bool before(qint32 a, qint32 b) const
    {
        const double x = m_area[std::size_t(a)], y = m_area[std::size_t(b)];
        // Equal areas are ordered by index, so the order of removal does not depend on the heap's
        // layout.
        return x < y || (x == y && a < b);
    }
    void set(std::size_t at, qint32 point)
    {
        m_heap[at] = point;
        m_place[std::size_t(point)] = qint32(at);
    }
    void up(std::size_t at)
    {
        // The moving point is held aside while parents shift down into the gap, then written once
        // into its final slot.
        const qint32 point = m_heap[at];
        while (at > 0 && before(point, m_heap[(at - 1) / 2])) {
            set(at, m_heap[(at - 1) / 2]);
            at = (at - 1) / 2;
        }
        set(at, point);
    }
    void down(std::size_t at)
    {
        const qint32 point = m_heap[at];
        for (;;) {
            std::size_t child = 2 * at + 1;
            if (child >= m_heap.size())
                break;
            if (child + 1 < m_heap.size() && before(m_heap[child + 1], m_heap[child]))
                ++child;
            if (!before(m_heap[child], point))
                break;
            set(at, m_heap[child]);
            at = child;
        }
        set(at, point);
    }

    const std::vector<double> &m_area;
    std::vector<qint32> &m_heap;
    std::vector<qint32> &m_place;
};

RingPoints compact(const QList<QPointF> &points)
{
    RingPoints ring;
    ring.reserve(points.size());
    for (const QPointF &p : points)
        ring.append(RingPoint(p));
    return ring;
}

} // namespace

void ScaledRing::Work::reserve(qsizetype points)
{
    const auto n = static_cast<std::size_t>(points);
    for (std::vector<qint32> *v : {&previous, &next, &heap, &place})
        v->reserve(n);
    current.reserve(n);
}

// The area at which each point of the closed ring is left out, smallest
// first; the last three (a triangle) are never left out. Each area is above
// the one before it, so that keeping the n largest keeps the ring as it
// was with n points left, even where many points had the same area.
void ScaledRing::workOut(const RingPoints &points, float *areas, Work &work)
{
    const qsizetype n = points.size();
    // Infinity marks points never removed, so they pass any finite threshold at every scale.
    std::fill(areas, areas + n, std::numeric_limits<float>::infinity());
    if (n <= 3)
        return;
    std::vector<qint32> &previous = work.previous, &next = work.next;
    std::vector<double> &current = work.current;
    previous.resize(static_cast<std::size_t>(n));
    next.resize(static_cast<std::size_t>(n));
    current.resize(static_cast<std::size_t>(n));
    const auto areaAt = [&](qint32 i) {
        return triangleArea(points[previous[std::size_t(i)]], points[i], points[next[std::size_t(i)]]);
    };
    for (qint32 i = 0; i < qint32(n); ++i) {
        // For n = 5: previous[0] is 4 and next[4] is 0, so the ring wraps around.
        previous[std::size_t(i)] = qint32((i + n - 1) % n);
        next[std::size_t(i)] = qint32((i + 1) % n);
    }
    for (qint32 i = 0; i < qint32(n); ++i)
        current[std::size_t(i)] = areaAt(i);
    AreaHeap heap(current, work.heap, work.place);
    float largest = 0;
    // Removes n - 3 points, leaving a triangle.
    for (qsizetype left = n; left > 3; --left) {
        const qint32 gone = heap.pop();
        const float area = float(current[std::size_t(gone)]);
        // A neighbour's new area can fall below one already stored. Example: popped areas 2, 1 and
        // 5 are stored as 2, the next float above 2, and 5, so stored areas rise strictly in
        // removal order.
        largest = area > largest ? area : std::nextafter(largest, std::numeric_limits<float>::infinity());
        areas[gone] = largest;
        const qint32 before = previous[std::size_t(gone)], after = next[std::size_t(gone)];
        next[std::size_t(before)] = after;
        previous[std::size_t(after)] = before;
        // Only the two neighbours' triangles changed, so only they are recomputed and moved in the
        // heap.
        for (const qint32 i : {before, after}) {
            current[std::size_t(i)] = areaAt(i);
            heap.update(i);
        }
    }
}

void ScaledRing::open(RingPoints &points)
{
    // A single point is never removed, even though it equals itself.
    if (points.size() > 1 && points.first() == points.last())
        points.removeLast();
}

ScaledRing::ScaledRing(const QList<QPointF> &points) : ScaledRing(compact(points)) {}

ScaledRing::ScaledRing(RingPoints points) : m_points(std::move(points))
{
    open(m_points);
    m_areas.resize(m_points.size());
    Work work;
    workOut(m_points, m_areas.data(), work);
    m_bounds = boundsOf(m_points);
}

ScaledRing::ScaledRing(RingPoints points, QList<float> areas)
    : m_points(std::move(points)), m_areas(std::move(areas))
{
    // The areas are taken as given; the caller must have opened the points before workOut filled
    // the areas.
    Q_ASSERT(m_areas.size() == m_points.size());
    m_bounds = boundsOf(m_points);
}

QList<QPointF> ScaledRing::points() const
{
    QList<QPointF> points;
    points.reserve(m_points.size());
    for (const RingPoint &p : m_points)
        points.append(p.point());
    return points;
}

qsizetype ScaledRing::budget(double width, double height)
{
    // Example: a ring of 100 by 40 pixels may keep 16 + 140 = 156 points.
    return 16 + qsizetype(std::ceil(std::max(width, 0.0) + std::max(height, 0.0)));
}

void ScaledRing::keptAt(double scale, float *above, qsizetype *equal) const
{
    // Just under the least area, so that an area of exactly that much stays.
    *above = std::nextafter(float(LeastArea / (scale * scale)), 0.0f);
    *equal = 0;
    const qsizetype most = budget(m_bounds.width() * scale, m_bounds.height() * scale);
    // Within the budget, the plain threshold alone decides which points stay.
    if (m_points.size() <= most)
        return;
    const qsizetype kept = std::count_if(m_areas.cbegin(), m_areas.cend(), [&](float a) { return a > *above; });
    if (kept <= most)
        return;
    // Too many points cover enough to stay: the largest ones, up to the budget.
    std::vector<float> sorted(m_areas.cbegin(), m_areas.cend());
    // Sorting in descending order puts the most-th largest area at most - 1. Example: with most 4
    // and areas 9, 7, 5, 5, 5, 2, above is 5 and equal is 2, so 9, 7 and the first two 5s in index
    // order are kept.
    std::nth_element(sorted.begin(), sorted.begin() + (most - 1), sorted.end(), std::greater<>());
    *above = sorted[most - 1];
    *equal = most - std::count_if(m_areas.cbegin(), m_areas.cend(), [&](float a) { return a > *above; });
}

template <typename Keep>
void ScaledRing::eachKept(double scale, Keep keep) const
{
    float above = 0;
    qsizetype equal = 0;
    keptAt(scale, &above, &equal);
    for (qsizetype i = 0; i < m_points.size(); ++i) {
        const float area = m_areas[i];
        // equal counts down only on points whose area matches the threshold exactly.
        if (area > above || (area == above && equal-- > 0))
            keep(i);
    }
}

QList<QPointF> ScaledRing::at(double scale, double finest) const
{
    QList<QPointF> drawn;
    // The test on scale also rejects NaN, zero and negative scales.
    if (m_points.isEmpty() || !(scale > 0))
        return drawn;
    // The square is DotPixels on a side at the current scale, centred on the bounds.
    if (std::max(m_bounds.width(), m_bounds.height()) * scale < DotPixels) {
        // A pixel's square about the ring's middle.
        const double half = DotPixels / scale / 2;
        const QPointF c = m_bounds.center();
        drawn = {c + QPointF(-half, -half), c + QPointF(half, -half), c + QPointF(half, half),
                 c + QPointF(-half, half), c + QPointF(-half, -half)};
        return drawn;
    }
    // The detail is capped by finest, but the dot test above uses the true scale.
    const double detail = std::min(scale, finest);
    // The extra slot holds the closing point.
    drawn.reserve(std::min(m_points.size(), budget(m_bounds.width() * detail, m_bounds.height() * detail)) + 1);
    eachKept(detail, [&](qsizetype i) { drawn.append(m_points[i].point()); });
    // Closes the ring by repeating its first point.
    if (!drawn.isEmpty())
        drawn.append(drawn.first());
    return drawn;
}
