/*
 * Draws a fact's yearly values as one line per series, both on the widget and into a picture of
 * any size. setSeries stores the title, series, number formatter and notice, then refreshes the
 * accessible description and repaints. Every painting goes through paint, which first computes a
 * Frame from the area and font: the span of years, the value range widened to nice ticks, and the
 * plot rectangle. paintAxes, paintLines and paintLegend then position everything through place.
 * pointOf rebuilds the same frame from the widget's own rectangle and font, so its points match
 * what paintEvent draws.
 */
#include "toolkit/chart/HistoryChart.h"

#include "core/chart/LabelLayout.h"
#include "core/chart/NiceTicks.h"
#include "toolkit/chart/ChartPalette.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Margin around the chart, length of an axis tick, and radius of each value's dot, all in pixels.
// Dot is also passed with each label request.
constexpr double Pad = 8.0;
constexpr double TickLength = 4.0;
constexpr double Dot = 3.5;

} // namespace

HistoryChart::HistoryChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picHistory"));
    setMinimumSize(320, 240);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("History chart"));
}

void HistoryChart::setSeries(QString title, QList<Series> series, NumberText text, QString notice)
{
    m_title = std::move(title);
    m_series = std::move(series);
    // Without a formatter, values are written in the locale's format with six significant digits.
    m_text = text ? std::move(text) : NumberText([](double v) { return QLocale().toString(v, 'g', 6); });
    m_notice = std::move(notice);
    setAccessibleDescription(description());
    update();
}

QString HistoryChart::description() const
{
    // The notice replaces the description only when no series holds a single value. Otherwise
    // every series is named, even an empty one.
    bool any = false;
    for (const Series &s : m_series)
        any = any || !s.values.isEmpty();
    if (!any)
        return m_notice;
    QStringList names;
    for (const Series &s : m_series)
        names << s.name;
    return tr("%1 over the years for %2. The table of values lists them.")
            .arg(m_title, names.join(QStringLiteral(", ")));
}

HistoryChart::Frame HistoryChart::frame(const QRectF &area, const QFontMetricsF &metrics) const
{
    Frame f;
    // The bounds start at the opposite extremes, so the first value found replaces each of them.
    double min = std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::lowest();
    f.firstYear = std::numeric_limits<int>::max();
    f.lastYear = std::numeric_limits<int>::min();
    for (const Series &s : m_series) {
        for (const YearValue &v : s.values) {
            min = std::min(min, v.value);
            max = std::max(max, v.value);
            f.firstYear = std::min(f.firstYear, v.year);
            f.lastYear = std::max(f.lastYear, v.year);
        }
    }
    // Without any value, firstYear is still above lastYear. paint checks for exactly this to show
    // the notice, and the range fields keep their defaults.
    if (f.firstYear > f.lastYear)
        return f;
    // Amounts start from zero, so a small change does not look like a fall.
    if (min > 0.0 && min < max && min < max * 0.5)
        min = 0.0;
    // The frame's lower and upper bounds come from the ticks, not from the data. place and
    // paintAxes therefore scale against the same bounds the labels show.
    const Ticks ticks = NiceTicks::linear(min, max, 6);
    f.lower = ticks.lower;
    f.upper = ticks.upper;
    f.ticks = ticks.values;
    double tickWidth = 0.0;
    for (double tick : f.ticks)
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(m_text(tick)));
    const double yearWidth = metrics.horizontalAdvance(QStringLiteral("0000"));
    // The left margin fits the widest tick label and its tick, and the top fits two text lines for
    // the title and the legend. The bottom fits a tick and the year labels. After the next step
    // moves the left edge in by one year's width, the tick labels end that far left of the plot,
    // where paintAxes puts them.
    f.plot = area.adjusted(Pad + tickWidth + TickLength, Pad + metrics.height() * 2, -Pad - yearWidth * 1.5,
                           -(Pad + TickLength + metrics.height()));
    // Room for the first and last years' labels inside the frame.
    f.plot.adjust(yearWidth, 0, -yearWidth, 0);
    return f;
}

QPointF HistoryChart::place(const Frame &f, int year, double value) const
{
    // The span is at least one year, and a single year is drawn in the middle. For years 2000 to
    // 2010, 2005 lands halfway across the plot.
    const double span = std::max(1, f.lastYear - f.firstYear);
    const double x = f.lastYear == f.firstYear ? f.plot.center().x()
                                               : f.plot.left() + (year - f.firstYear) / span * f.plot.width();
    // The value's share of lower..upper is measured up from the bottom. With bounds 0..100, a
    // value of 25 sits a quarter of the height above the bottom.
    const double y = f.plot.bottom() - (value - f.lower) / (f.upper - f.lower) * f.plot.height();
    return {x, y};
}

QPointF HistoryChart::pointOf(qint32 id, int year) const
{
    // The frame uses the widget's rectangle and font, so the point matches the screen and not a
    // picture painted at another size.
    const Frame f = frame(rect(), QFontMetricsF(font()));
    for (const Series &s : m_series)
        if (s.id == id)
            for (const YearValue &v : s.values)
                if (v.year == year)
                    return place(f, v.year, v.value);
    // A null point when the series or the year is not there.
    return {};
}

void HistoryChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect());
}

QSize HistoryChart::pictureSize() const
{
    // A picture is at least 800 by 500 pixels, or the widget's size when that is larger.
    return QSize(std::max(width(), 800), std::max(height(), 500));
}

void HistoryChart::paintPicture(QPainter &painter, const QSize &size) const
{
    // paint draws no background itself, so a picture is filled with the Base colour first.
    painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Base));
    painter.setFont(font());
    paint(painter, QRectF(QPointF(0, 0), size));
}

void HistoryChart::paint(QPainter &painter, const QRectF &area) const
{
    // Each text runs its own way: "$3.7 trillion" stays so in a
    // right-to-left interface, whose charts keep their axes as the figures read.
    painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const QColor text = palette().color(QPalette::Text);
    const Frame f = frame(area, metrics);
    painter.setPen(text);
    if (f.firstYear > f.lastYear) {
        painter.drawText(area.adjusted(Pad, Pad, -Pad, -Pad), Qt::AlignCenter | Qt::TextWordWrap, m_notice);
        return;
    }
    painter.drawText(QRectF(area.left() + Pad, area.top() + Pad / 2, area.width() - 2 * Pad, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, m_title);
    // Axes and grid first, then the lines over them, then the legend.
    paintAxes(painter, f);
    paintLines(painter, f, area);
    paintLegend(painter, area);
}

void HistoryChart::paintAxes(QPainter &painter, const Frame &f) const
{
    const QFontMetricsF metrics(painter.font());
    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlphaF(0.12);
    for (double tick : f.ticks) {
        // The same scaling as place, so each grid line lies level with the points of its value.
        const double y = f.plot.bottom() - (tick - f.lower) / (f.upper - f.lower) * f.plot.height();
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(f.plot.left() - metrics.horizontalAdvance(QStringLiteral("0000")), y),
                         QPointF(f.plot.right(), y));
        painter.setPen(text);
        const QString label = m_text(tick);
        const double right = f.plot.left() - metrics.horizontalAdvance(QStringLiteral("0000")) - TickLength;
        // Each label is right-aligned to end at `right`. It is lowered by half an ascent so that
        // it sits centred on its grid line.
        painter.drawText(QPointF(right - metrics.horizontalAdvance(label), y + metrics.ascent() / 2 - 1), label);
    }
    painter.setPen(text);
    // One tick and label for each year from first to last, including years that no series has a
    // value for.
    for (int year = f.firstYear; year <= f.lastYear; ++year) {
        const double x = place(f, year, f.lower).x();
        painter.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + TickLength));
        const QString label = QString::number(year);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2,
                                 f.plot.bottom() + TickLength + metrics.ascent() + 2),
                         label);
    }
    painter.drawLine(f.plot.bottomLeft(), f.plot.bottomRight());
}

void HistoryChart::paintLines(QPainter &painter, const Frame &f, const QRectF &area) const
{
    // Lines, then the values' labels where they fit, the first country's first.
    const QFontMetricsF metrics(painter.font());
    QList<LabelRequest> requests;
    QStringList labels;
    QList<QColor> colours;
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        const Series &s = m_series[i];
        const QColor colour = ChartPalette::colour(int(i), palette());
        QPainterPath path;
        for (qsizetype k = 0; k < s.values.size(); ++k) {
            const QPointF p = place(f, s.values[k].year, s.values[k].value);
            // The first point moves the pen, and each later one draws a segment. Values are
            // therefore joined in the order they are stored.
            k == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        painter.setPen(QPen(colour, 2.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(colour);
        for (const YearValue &v : s.values) {
            const QPointF p = place(f, v.year, v.value);
            painter.drawEllipse(p, Dot, Dot);
            const QString label = m_text(v.value);
            // Requests and labels grow together, one per point. LabelLayout's places are then read
            // back by the same index.
            requests.append({p, QSizeF(metrics.horizontalAdvance(label), metrics.height()), Dot});
            labels << label;
            colours << colour;
        }
    }
    // Labels above or below their points first, then beside them; never
    // over the axis's own figures on the left.
    const QRectF labelRoom(f.plot.left(), area.top(), area.right() - f.plot.left(), area.height());
    const QList<std::optional<QRectF>> places =
            LabelLayout::place(requests, labelRoom, LabelLayout::Prefer::Over);
    painter.setPen(palette().color(QPalette::Text));
    for (qsizetype i = 0; i < places.size(); ++i)
        if (places[i])
            painter.drawText(*places[i], Qt::AlignCenter, labels[i]);
}

void HistoryChart::paintLegend(QPainter &painter, const QRectF &area) const
{
    // The legend, top right.
    const QFontMetricsF metrics(painter.font());
    const QColor text = palette().color(QPalette::Text);
    double x = area.right() - Pad;
    // The legend is laid out from the right, last series first, so the names read in series order
    // from left to right. Each entry is its name, then a 4 pixel gap, then a 12 pixel line in the
    // series' colour. The next name ends at that line's left end.
    for (qsizetype i = m_series.size() - 1; i >= 0; --i) {
        const QString name = m_series[i].name;
        const double w = metrics.horizontalAdvance(name);
        x -= w;
        painter.setPen(text);
        painter.drawText(QPointF(x, area.top() + Pad / 2 + metrics.height() + metrics.ascent()), name);
        x -= 16;
        painter.setPen(QPen(ChartPalette::colour(int(i), palette()), 3));
        // The legend sits on the second text line, below the title, with its line level with the
        // middle of the text.
        const double y = area.top() + Pad / 2 + metrics.height() + metrics.ascent() / 2;
        painter.drawLine(QPointF(x, y), QPointF(x + 12, y));
        x -= 12;
    }
}
