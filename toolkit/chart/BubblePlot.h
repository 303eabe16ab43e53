#pragma once

#include "core/chart/AxisScale.h"
#include "core/chart/BubblePoints.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QStringList>

#include <functional>

// What a bubble chart plots and where each bubble lies: the countries with
// their axes and sizes, the regions hidden, the plot's frame inside an area,
// each bubble's centre and radius, the bubble under a point and the next one
// along an arrow key. No widget: the chart on screen and its picture share it.
class BubblePlot
{
    // Its texts are the bubble chart's.
    Q_DECLARE_TR_FUNCTIONS(BubbleChart)

public:
    // The margin around the plot and the length of a tick, in pixels.
    static constexpr double Pad = 8.0;
    static constexpr double TickLength = 4.0;

    using NumberText = std::function<QString(double)>;
    struct Axis
    {
        QString title;
        AxisScale::Kind kind = AxisScale::Kind::Linear;
        NumberText text;
    };
    struct Size
    {
        QString title; // empty: every bubble alike
        NumberText text;
    };
    // The plotting rectangle inside an area, and the largest bubble's radius.
    struct Frame
    {
        QRectF plot;
        double maxRadius = 0.0;
    };

    // `regions` in the legend's order give the colours.
    void setPoints(QList<BubblePoint> points, Axis x, Axis y, Size size, QStringList regions);
    void setHiddenRegions(const QSet<QString> &regions) { m_hidden = regions; }

    const QList<BubblePoint> &points() const { return m_points; }
    const Axis &x() const { return m_x; }
    const Axis &y() const { return m_y; }
    const Size &size() const { return m_size; }
    const QStringList &regions() const { return m_regions; }
    const QSet<QString> &hiddenRegions() const { return m_hidden; }
    const AxisScale &xScale() const { return m_xScale; }
    const AxisScale &yScale() const { return m_yScale; }

    bool shown(const BubblePoint &point) const { return !m_hidden.contains(point.region); }
    QList<BubblePoint> shownPoints() const;
    // The shown points, largest first: the order they are drawn in, so that
    // small bubbles stay on top and can be pointed at.
    QList<const BubblePoint *> drawingOrder() const;
    // The country's point, shown or not; null for none.
    const BubblePoint *find(qint32 id) const;
    // The country's point while it is shown; null otherwise.
    const BubblePoint *findShown(qint32 id) const;

    Frame frame(const QRectF &area, const QFontMetricsF &metrics) const;
    QPointF position(const BubblePoint &point, const Frame &frame) const;
    double radius(const BubblePoint &point, const Frame &frame) const;
    // The shown bubble under `at` (the smallest, drawn on top), else the
    // nearest within a few pixels; 0 for none.
    qint32 pointAt(const QPointF &at, const Frame &frame) const;
    // The shown bubble after `from` in the direction of an arrow key (left
    // and right by the across values, up and down by the upward ones); the
    // first or last one when `from` is not shown; 0 when none is.
    qint32 next(qint32 from, int key) const;

    // What hovering a bubble shows: the name and the values.
    QString hoverText(const BubblePoint &point) const;

private:
    QList<BubblePoint> m_points;
    Axis m_x;
    Axis m_y;
    Size m_size;
    QStringList m_regions;
    QSet<QString> m_hidden;
    AxisScale m_xScale;
    AxisScale m_yScale;
    double m_largest = 0.0;
};
