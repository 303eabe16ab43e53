/*
 * Paints a BubblePlot with QPainter in the colours of a palette it copies; the plot is held by
 * reference and must outlive the painter. Each drawing call derives the frame from its area and
 * the font metrics. So for the same area and font, ticks, bubbles and rings line up with
 * BubblePlot::pointAt. paint draws the axes, bubbles, the selected country's rings and names.
 * paintCurrent and paintHover are separate so the widget can draw them afterwards. BubbleChart
 * calls paintLegend only in paintPicture.
 */
#include "toolkit/chart/BubblePainter.h"

#include "core/chart/LabelLayout.h"
#include "core/data/readers/RegionReader.h"
#include "toolkit/chart/ChartPalette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace {

using Frame = BubblePlot::Frame;
// The same constants that BubblePlot::frame uses, so the margins drawn here are those it reserved.
constexpr double Pad = BubblePlot::Pad;
constexpr double TickLength = BubblePlot::TickLength;
// Names shown beside the largest bubbles, where there is room.
constexpr int LabelledBubbles = 14;

} // namespace

QColor BubblePainter::regionColour(const QString &region) const
{
    // A region's index in the list picks its chart colour, so the legend's order fixes the
    // colours. A region not in the list gets the palette's Mid colour.
    const qsizetype index = m_plot.regions().indexOf(region);
    return index < 0 ? m_palette.color(QPalette::Mid) : ChartPalette::colour(int(index), m_palette);
}

void BubblePainter::paintAxes(QPainter &painter, const Frame &f, const QRectF &clip) const
{
    const QFontMetricsF metrics(painter.font());
    const AxisScale &xScale = m_plot.xScale();
    const AxisScale &yScale = m_plot.yScale();
    const QColor text = m_palette.color(QPalette::Text);
    QColor grid = text;
    // Grid lines are the text colour at 12% opacity, so they follow both light and dark palettes.
    grid.setAlphaF(0.12);
    painter.setBrush(Qt::NoBrush);
    // The labels below and left of the plot are written only where painted.
    const bool below = clip.bottom() > f.plot.bottom();
    const bool left = clip.left() < f.plot.left();
    double labelledTo = -1e9; // a tick's label is left out where it would touch the one before
    for (double tick : xScale.ticks().values) {
        const double x = f.plot.left() + xScale.fraction(tick) * f.plot.width();
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
        painter.setPen(text);
        painter.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + TickLength));
        if (!below)
            continue;
        const QString label = m_plot.x().text(tick);
        const double w = metrics.horizontalAdvance(label);
        // A label is skipped when its left edge falls within a space's width of the last drawn
        // label. E.g. with labels 30 wide, a space 4 wide and a label ending at 115, a tick at 130
        // starts at 115, short of 119, and is skipped. One at 140 starts at 125 and is drawn.
        if (x - w / 2 < labelledTo + metrics.horizontalAdvance(u' '))
            continue;
        labelledTo = x + w / 2;
        painter.drawText(QPointF(x - w / 2, f.plot.bottom() + TickLength + metrics.ascent() + 2), label);
    }
    for (double tick : yScale.ticks().values) {
        const double y = f.plot.bottom() - yScale.fraction(tick) * f.plot.height();
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
        painter.setPen(text);
        painter.drawLine(QPointF(f.plot.left() - TickLength, y), QPointF(f.plot.left(), y));
        if (!left)
            continue;
        const QString label = m_plot.y().text(tick);
        const double w = metrics.horizontalAdvance(label);
        // Y labels are not thinned. Each is right-aligned against its tick, and its baseline is
        // dropped half an ascent so the text sits about centred on the tick.
        painter.drawText(QPointF(f.plot.left() - TickLength - 2 - w, y + metrics.ascent() / 2 - 1), label);
    }
    painter.setPen(text);
    painter.drawRect(f.plot);
    // A repaint inside the plot reaches neither margin, so the titles are skipped too.
    if (!below && !left)
        return;
    // The axes' titles: below, and up the left side.
    QString xTitle = m_plot.x().title;
    if (xScale.kind() == AxisScale::Kind::Logarithmic)
        xTitle += tr(" (logarithmic)");
    painter.drawText(QRectF(f.plot.left(), f.plot.bottom() + TickLength + metrics.height() + 2, f.plot.width(),
                            metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, xTitle);
    QString yTitle = m_plot.y().title;
    if (yScale.kind() == AxisScale::Kind::Logarithmic)
        yTitle += tr(" (logarithmic)");
    painter.save();
    // The y title is rotated a quarter turn anticlockwise, its line starting Pad from x 0 and
    // centred on the plot's middle.
    painter.translate(Pad, f.plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-f.plot.height() / 2, 0, f.plot.height(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, yTitle);
    painter.restore();
}

void BubblePainter::paint(QPainter &painter, const QRectF &area, const QRectF &clip, qint32 selected) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const Frame f = m_plot.frame(area, metrics);
    paintAxes(painter, f, clip);
    // The test is on all points, not shown ones, so hiding every region leaves empty axes without
    // this message.
    if (m_plot.points().isEmpty()) {
        painter.drawText(f.plot, Qt::AlignCenter | Qt::TextWordWrap, tr("No country gives both of these facts."));
        return;
    }

    // Largest first, so that small bubbles stay on top and can be pointed at.
    const QList<const BubblePoint *> order = m_plot.drawingOrder();
    const QColor outline = m_palette.color(QPalette::Text);
    QColor rim = outline;
    rim.setAlphaF(0.45);
    painter.save();
    // Bubbles may spill past the plot by up to the largest radius, but never past `area`, so in a
    // picture they stay off the legend strip.
    painter.setClipRect(f.plot.adjusted(-f.maxRadius, -f.maxRadius, f.maxRadius, f.maxRadius).intersected(area));
    for (const BubblePoint *p : order) {
        QColor fill = regionColour(p->region);
        fill.setAlphaF(0.72);
        painter.setBrush(fill);
        painter.setPen(QPen(rim, 0.8));
        const double r = m_plot.radius(*p, f);
        const QPointF c = m_plot.position(*p, f);
        // Each bubble's box, a pixel wider for the rim, is tested against clip, so a hover repaint
        // skips most ellipses.
        if (clip.intersects(QRectF(c.x() - r - 1, c.y() - r - 1, 2 * r + 2, 2 * r + 2)))
            painter.drawEllipse(c, r, r);
    }
    painter.restore();

    // The chosen country: a ring in the text colour and the highlight.
    const auto ring = [&](qint32 id, const QColor &colour, double width) {
        const BubblePoint *p = m_plot.findShown(id);
        if (!p)
            return;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, width));
        // The ring sits outside the bubble by its own pen width. It is drawn twice, a thick
        // text-coloured ring under a thin highlight, so it shows on any fill.
        const double r = m_plot.radius(*p, f) + width;
        painter.drawEllipse(m_plot.position(*p, f), r, r);
    };
    ring(selected, outline, 2.5);
    ring(selected, m_palette.color(QPalette::Highlight), 1.2);
    paintNames(painter, f, clip, order, selected);
}

void BubblePainter::paintNames(QPainter &painter, const Frame &f, const QRectF &clip,
                               const QList<const BubblePoint *> &order, qint32 selected) const
{
    // The chosen country first, then the largest bubbles where they fit.
    const QFontMetricsF metrics(painter.font());
    QList<const BubblePoint *> named;
    if (const BubblePoint *p = m_plot.findShown(selected))
        named << p;
    for (const BubblePoint *p : order) {
        // The selected name counts towards the limit. Taking stops once more than LabelledBubbles
        // are in, so up to 15 names are offered, largest bubbles first.
        if (named.size() > LabelledBubbles)
            break;
        if (p->id != selected)
            named << p;
    }
    QList<LabelRequest> requests;
    QStringList texts;
    for (const BubblePoint *p : named) {
        QString name = p->name;
        // A name is cut before its first " (", dropping the bracketed part; a name that begins
        // with it (mark 0) stays whole.
        const qsizetype mark = name.indexOf(QStringLiteral(" ("));
        if (mark > 0)
            name.truncate(mark);
        texts << name;
        requests.append({m_plot.position(*p, f), QSizeF(metrics.horizontalAdvance(name), metrics.height()),
                         m_plot.radius(*p, f)});
    }
    // The places are indexed alongside texts, so the i-th place is taken as the i-th name's; a
    // name with no place is not drawn.
    const QList<std::optional<QRectF>> places = LabelLayout::place(requests, f.plot);
    painter.setPen(m_palette.color(QPalette::Text));
    for (qsizetype i = 0; i < places.size(); ++i)
        if (places[i] && clip.intersects(*places[i]))
            painter.drawText(*places[i], Qt::AlignCenter, texts[i]);
}

void BubblePainter::paintCurrent(QPainter &painter, const QRectF &area, const QFont &font, qint32 id) const
{
    const BubblePoint *p = m_plot.findShown(id);
    if (!p)
        return;
    // The frame comes from `font`, as in hoverBox, so the ring lands on the bubble pointAt finds
    // for that font.
    const Frame f = m_plot.frame(area, QFontMetricsF(font));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_palette.color(QPalette::Highlight), 2.0));
    const double r = m_plot.radius(*p, f) + 2.0;
    painter.drawEllipse(m_plot.position(*p, f), r, r);
}

QRectF BubblePainter::hoverBox(qint32 id, const QRectF &area, const QFont &font) const
{
    const BubblePoint *p = m_plot.findShown(id);
    if (!p)
        return {};
    const QFontMetricsF metrics(font);
    const Frame f = m_plot.frame(area, metrics);
    // The text is measured with the alignment paintHover draws it with; the box adds 6 pixels on
    // each side and 4 above and below.
    const QRectF bounds =
            metrics.boundingRect(QRectF(0, 0, 400, 400), Qt::AlignLeft | Qt::AlignTop, m_plot.hoverText(*p));
    const QPointF c = m_plot.position(*p, f);
    const double r = m_plot.radius(*p, f);
    // To the right of the bubble, vertically centred on it. E.g. a bubble at (300, 200) of radius
    // 10 with text 80 by 30 gives a box at (316, 181), 92 by 38.
    QRectF box(c.x() + r + 6, c.y() - bounds.height() / 2 - 4, bounds.width() + 12, bounds.height() + 8);
    // A box that runs off the right flips to end 6 pixels left of the bubble; then it is pushed
    // inside the top, and after that the bottom.
    if (box.right() > area.right())
        box.moveRight(c.x() - r - 6);
    if (box.top() < area.top())
        box.moveTop(area.top());
    if (box.bottom() > area.bottom())
        box.moveBottom(area.bottom());
    return box;
}

void BubblePainter::paintHover(QPainter &painter, const QRectF &area, const QFont &font, qint32 id) const
{
    const QRectF box = hoverBox(id, area, font);
    if (box.isEmpty())
        return;
    painter.setPen(m_palette.color(QPalette::ToolTipText));
    painter.setBrush(m_palette.color(QPalette::ToolTipBase));
    painter.drawRoundedRect(box, 3, 3);
    // hoverBox returns an empty box unless findShown finds the id, so find here always finds it.
    painter.drawText(box.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop,
                     m_plot.hoverText(*m_plot.find(id)));
}

void BubblePainter::paintLegend(QPainter &painter, const QRectF &area) const
{
    const QFontMetricsF metrics(painter.font());
    // The heading's baseline is one line below the padding; each shown region adds a line and 4
    // pixels.
    double y = area.top() + Pad + metrics.height();
    painter.setPen(m_palette.color(QPalette::Text));
    painter.drawText(QPointF(area.left() + Pad, y), tr("Regions"));
    for (const QString &region : m_plot.regions()) {
        // A hidden region leaves the legend but keeps its index, so the other colours do not
        // change.
        if (m_plot.hiddenRegions().contains(region))
            continue;
        y += metrics.height() + 4;
        QColor fill = regionColour(region);
        fill.setAlphaF(0.72);
        painter.setBrush(fill);
        painter.setPen(Qt::NoPen);
        // A 12-pixel swatch about level with the text's middle; the name starts 18 pixels in and
        // is elided to the strip's width.
        painter.drawEllipse(QPointF(area.left() + Pad + 6, y - metrics.ascent() / 2 + 1), 6, 6);
        painter.setPen(m_palette.color(QPalette::Text));
        painter.drawText(
                QRectF(area.left() + Pad + 18, y - metrics.ascent(), area.width() - Pad * 2 - 18,
                       metrics.height()),
                Qt::AlignLeft | Qt::AlignTop,
                metrics.elidedText(RegionReader::shownName(region), Qt::ElideRight, area.width() - Pad * 2 - 18));
    }
    // The note on sizes comes only with a size fact, after a blank line, wrapped in a box three
    // lines high.
    if (!m_plot.size().title.isEmpty()) {
        y += metrics.height() * 2;
        painter.drawText(
                QRectF(area.left() + Pad, y - metrics.ascent(), area.width() - Pad * 2, metrics.height() * 3),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tr("Bubble areas: %1").arg(m_plot.size().title));
    }
}
