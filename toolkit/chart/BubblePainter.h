#pragma once

#include "toolkit/chart/BubblePlot.h"

#include <QCoreApplication>
#include <QPalette>

class QFont;
class QPainter;

// Draws a bubble chart in the colours of a palette: the axes with their ticks
// and titles, the bubbles largest first, the chosen country's ring, the names
// that fit, the ring of the bubble the keys have reached, the hover box and,
// for a picture, the legend.
class BubblePainter
{
    // Its texts are the bubble chart's.
    Q_DECLARE_TR_FUNCTIONS(BubbleChart)

public:
    BubblePainter(const BubblePlot &plot, const QPalette &palette) : m_plot(plot), m_palette(palette) {}

    // A region's colour, by its place in the legend.
    QColor regionColour(const QString &region) const;
    // Draws what meets `clip` of the chart filling `area`, with the country
    // `selected` ringed and named.
    void paint(QPainter &painter, const QRectF &area, const QRectF &clip, qint32 selected) const;
    void paintLegend(QPainter &painter, const QRectF &area) const;
    // A ring round the bubble of `id`, the one the arrow keys have reached,
    // in a chart filling `area` drawn in `font`.
    void paintCurrent(QPainter &painter, const QRectF &area, const QFont &font, qint32 id) const;
    // Where hovering over `id` shows its values in a chart filling `area`
    // drawn in `font`; empty for none.
    QRectF hoverBox(qint32 id, const QRectF &area, const QFont &font) const;
    void paintHover(QPainter &painter, const QRectF &area, const QFont &font, qint32 id) const;

private:
    void paintAxes(QPainter &painter, const BubblePlot::Frame &frame, const QRectF &clip) const;
    void paintNames(QPainter &painter, const BubblePlot::Frame &frame, const QRectF &clip,
                    const QList<const BubblePoint *> &order, qint32 selected) const;

    const BubblePlot &m_plot;
    QPalette m_palette;
};
