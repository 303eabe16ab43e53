/*
 * Keeps a bubble chart's points, axes and size fact, and works out where things are. When points
 * are set, it fits both axis scales over all of them and finds the largest size. From an area and
 * font metrics, frame derives the plot rectangle and largest radius. Positions, radii, hit tests
 * and keyboard moves are all worked out from that frame. Only shown points are drawn in order,
 * found by the pointer or reached by keys.
 */
#include "toolkit/chart/BubblePlot.h"

#include "core/chart/BubbleSizes.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MinRadius = 2.5;

QList<double> xsOf(const QList<BubblePoint> &points)
{
    QList<double> values;
    for (const BubblePoint &p : points)
        values << p.x;
    return values;
}

QList<double> ysOf(const QList<BubblePoint> &points)
{
    QList<double> values;
    for (const BubblePoint &p : points)
        values << p.y;
    return values;
}

QString plain(double value)
{
    return QLocale().toString(value, 'g', 6);
}

} // namespace

void BubblePlot::setPoints(QList<BubblePoint> points, Axis x, Axis y, Size size, QStringList regions)
{
    m_points = std::move(points);
    m_x = std::move(x);
    m_y = std::move(y);
    m_size = std::move(size);
    if (!m_x.text)
        m_x.text = plain;
    if (!m_y.text)
        m_y.text = plain;
    if (!m_size.text)
        m_size.text = plain;
    m_regions = std::move(regions);
    m_xScale = AxisScale::fit(xsOf(m_points), m_x.kind);
    m_yScale = AxisScale::fit(ysOf(m_points), m_y.kind);
    // Points without a size are left out; the largest stays 0 if no point has one.
    m_largest = 0.0;
    for (const BubblePoint &p : m_points)
        if (p.size)
            m_largest = std::max(m_largest, *p.size);
}

QList<BubblePoint> BubblePlot::shownPoints() const
{
    QList<BubblePoint> points;
    for (const BubblePoint &p : m_points)
        if (shown(p))
            points << p;
    return points;
}

QList<const BubblePoint *> BubblePlot::drawingOrder() const
{
    QList<const BubblePoint *> order;
    for (const BubblePoint &p : m_points)
        if (shown(p))
            order << &p;
    std::stable_sort(order.begin(), order.end(), [&](const BubblePoint *a, const BubblePoint *b) {
        return a->size.value_or(0.0) > b->size.value_or(0.0);
    });
    return order;
}

const BubblePoint *BubblePlot::find(qint32 id) const
{
    if (id == 0)
        return nullptr;
    for (const BubblePoint &p : m_points)
        if (p.id == id)
            return &p;
    return nullptr;
}

const BubblePoint *BubblePlot::findShown(qint32 id) const
{
    const BubblePoint *p = find(id);
    return p && shown(*p) ? p : nullptr;
}

BubblePlot::Frame BubblePlot::frame(const QRectF &area, const QFontMetricsF &metrics) const
{
    double tickWidth = 0.0;
    // The left margin must fit the widest y label, so every label is formatted and measured.
    for (double tick : m_yScale.ticks().values)
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(m_y.text(tick)));
    const double line = metrics.height();
    // The last tick's label is centred on the right edge: room for its half.
    const QList<double> &xTicks = m_xScale.ticks().values;
    const double lastLabel = xTicks.isEmpty() ? 0.0 : metrics.horizontalAdvance(m_x.text(xTicks.last()));
    Frame f;
    // Left margin: padding, the y title's line, padding, the widest label and a tick; e.g. Pad 8,
    // a 16-pixel line, labels 30 wide and TickLength 4 give 66. Bottom: padding, tick, label line,
    // padding, title line.
    f.plot = area.adjusted(Pad + line + Pad + tickWidth + TickLength, Pad + line / 2, -Pad - lastLabel / 2,
                           -(Pad + TickLength + line + Pad + line));
    // A tiny area still gets a 10 by 10 plot, though it may then spill past the area.
    if (f.plot.width() < 10)
        f.plot.setWidth(10);
    if (f.plot.height() < 10)
        f.plot.setHeight(10);
    // The largest radius is an eleventh of the shorter side, held between 6 and 60; e.g. a 440 by
    // 330 plot gives 30.
    f.maxRadius = std::clamp(std::min(f.plot.width(), f.plot.height()) / 11.0, 6.0, 60.0);
    return f;
}

QPointF BubblePlot::position(const BubblePoint &point, const Frame &frame) const
{
    return {frame.plot.left() + m_xScale.fraction(point.x) * frame.plot.width(),
            frame.plot.bottom() - m_yScale.fraction(point.y) * frame.plot.height()};
}

double BubblePlot::radius(const BubblePoint &point, const Frame &frame) const
{
    // Without a size fact every bubble gets a sixth of the largest radius, at least 2.5; e.g.
    // maxRadius 30 gives 5.
    if (m_size.title.isEmpty())
        return std::max(MinRadius, frame.maxRadius / 6);
    // A point without a size is sized as 0.
    return BubbleSizes::radius(point.size.value_or(0.0), m_largest, frame.maxRadius, MinRadius);
}

qint32 BubblePlot::pointAt(const QPointF &at, const Frame &frame) const
{
    // The smallest bubble under the pointer wins, as it is drawn on top.
    qint32 best = 0;
    double bestRadius = 0.0;
    double nearest = 6.0; // a miss by a few pixels still finds a small bubble
    qint32 nearestId = 0;
    for (const BubblePoint &p : m_points) {
        if (!shown(p))
            continue;
        const QPointF c = position(p, frame);
        const double r = radius(p, frame);
        const double d = std::hypot(at.x() - c.x(), at.y() - c.y());
        // A bubble under the pointer replaces the best only if it is smaller; on a tie the earlier
        // point stays.
        if (d <= r && (best == 0 || r < bestRadius)) {
            best = p.id;
            bestRadius = r;
        } else if (d - r < nearest) {
            nearest = d - r;
            nearestId = p.id;
        }
    }
    return best != 0 ? best : nearestId;
}

qint32 BubblePlot::next(qint32 from, int key) const
{
    QList<const BubblePoint *> order;
    for (const BubblePoint &p : m_points)
        if (shown(p))
            order << &p;
    if (order.isEmpty())
        return 0;
    const bool byX = key == Qt::Key_Left || key == Qt::Key_Right;
    // Left and Right order by x, Up and Down by y; the stable sort keeps ties in point order.
    std::stable_sort(order.begin(), order.end(), [byX](const BubblePoint *a, const BubblePoint *b) {
        return byX ? a->x < b->x : a->y < b->y;
    });
    // Up counts as forward because y grows upward in position.
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Up;
    qsizetype at = -1;
    for (qsizetype i = 0; i < order.size(); ++i)
        if (order[i]->id == from)
            at = i;
    qsizetype next;
    // A country that is not shown starts the move at the first or last point. At either end the
    // move stays put; e.g. Right from the largest x gives the same id.
    if (at < 0)
        next = forward ? 0 : order.size() - 1;
    else
        next = std::clamp<qsizetype>(at + (forward ? 1 : -1), 0, order.size() - 1);
    return order[next]->id;
}

QString BubblePlot::hoverText(const BubblePoint &point) const
{
    const BubblePoint *p = &point;
    QStringList lines{p->name};
    if (!p->region.isEmpty())
        lines.first() += QStringLiteral(" \u2013 ") + p->region;
    lines << QStringLiteral("%1: %2").arg(m_x.title, m_x.text(p->x));
    lines << QStringLiteral("%1: %2").arg(m_y.title, m_y.text(p->y));
    // The size line shows only when a size fact is plotted; a point without a size reads "not
    // given".
    if (!m_size.title.isEmpty())
        lines << QStringLiteral("%1: %2").arg(m_size.title, p->size ? m_size.text(*p->size) : tr("not given"));
    return lines.join(u'\n');
}
