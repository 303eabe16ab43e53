#include "toolkit/chart/BubbleChart.h"

#include "core/chart/BubbleSizes.h"
#include "core/chart/LabelLayout.h"
#include "core/data/readers/RegionReader.h"
#include "toolkit/chart/ChartPalette.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MinRadius = 2.5;
constexpr double Pad = 8.0;
constexpr double TickLength = 4.0;
// Names shown beside the largest bubbles, where there is room.
constexpr int LabelledBubbles = 14;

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

BubbleChart::BubbleChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picBubbles"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    setAccessibleName(tr("Bubble chart"));
}

void BubbleChart::setPoints(QList<BubblePoint> points, Axis x, Axis y, Size size, QStringList regions)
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
    m_largest = 0.0;
    for (const BubblePoint &p : m_points)
        if (p.size)
            m_largest = std::max(m_largest, *p.size);
    if (!find(m_hovered))
        m_hovered = 0;
    if (!find(m_current))
        m_current = 0;
    setAccessibleDescription(description());
    update();
}

void BubbleChart::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
}

void BubbleChart::setHiddenRegions(const QSet<QString> &regions)
{
    m_hidden = regions;
    if (const BubblePoint *p = find(m_hovered); p && !shown(*p))
        setHovered(0);
    setAccessibleDescription(description());
    update();
}

void BubbleChart::setSelected(qint32 id)
{
    if (id == m_selected)
        return;
    m_selected = id;
    update();
}

bool BubbleChart::shown(const BubblePoint &point) const
{
    return !m_hidden.contains(point.region);
}

QList<BubblePoint> BubbleChart::shownPoints() const
{
    QList<BubblePoint> points;
    for (const BubblePoint &p : m_points)
        if (shown(p))
            points << p;
    return points;
}

const BubblePoint *BubbleChart::find(qint32 id) const
{
    if (id == 0)
        return nullptr;
    for (const BubblePoint &p : m_points)
        if (p.id == id)
            return &p;
    return nullptr;
}

QColor BubbleChart::regionColour(const QString &region) const
{
    const qsizetype index = m_regions.indexOf(region);
    return index < 0 ? palette().color(QPalette::Mid) : ChartPalette::colour(int(index), palette());
}

QString BubbleChart::description() const
{
    QString text = tr("%1 against %2").arg(m_y.title, m_x.title);
    if (!m_size.title.isEmpty())
        text += tr(", bubble areas by %1").arg(m_size.title);
    text += tr(", colours by region; %n countries shown.", nullptr, int(shownPoints().size()));
    text += tr(" The table of values lists them.");
    return text;
}

QString BubbleChart::hoverText() const
{
    const BubblePoint *p = find(m_hovered);
    return p ? hoverText(*p) : QString();
}

QString BubbleChart::hoverText(const BubblePoint &point) const
{
    const BubblePoint *p = &point;
    QStringList lines{p->name};
    if (!p->region.isEmpty())
        lines.first() += QStringLiteral(" \u2013 ") + p->region;
    lines << QStringLiteral("%1: %2").arg(m_x.title, m_x.text(p->x));
    lines << QStringLiteral("%1: %2").arg(m_y.title, m_y.text(p->y));
    if (!m_size.title.isEmpty())
        lines << QStringLiteral("%1: %2").arg(m_size.title, p->size ? m_size.text(*p->size) : tr("not given"));
    return lines.join(u'\n');
}

BubbleChart::Frame BubbleChart::frame(const QRectF &area, const QFontMetricsF &metrics) const
{
    double tickWidth = 0.0;
    for (double tick : m_yScale.ticks().values)
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(m_y.text(tick)));
    const double line = metrics.height();
    // The last tick's label is centred on the right edge: room for its half.
    const QList<double> &xTicks = m_xScale.ticks().values;
    const double lastLabel = xTicks.isEmpty() ? 0.0 : metrics.horizontalAdvance(m_x.text(xTicks.last()));
    Frame f;
    f.plot = area.adjusted(Pad + line + Pad + tickWidth + TickLength, Pad + line / 2, -Pad - lastLabel / 2,
                           -(Pad + TickLength + line + Pad + line));
    if (f.plot.width() < 10)
        f.plot.setWidth(10);
    if (f.plot.height() < 10)
        f.plot.setHeight(10);
    f.maxRadius = std::clamp(std::min(f.plot.width(), f.plot.height()) / 11.0, 6.0, 60.0);
    return f;
}

QPointF BubbleChart::position(const BubblePoint &point, const Frame &frame) const
{
    return {frame.plot.left() + m_xScale.fraction(point.x) * frame.plot.width(),
            frame.plot.bottom() - m_yScale.fraction(point.y) * frame.plot.height()};
}

double BubbleChart::radius(const BubblePoint &point, const Frame &frame) const
{
    if (m_size.title.isEmpty())
        return std::max(MinRadius, frame.maxRadius / 6);
    return BubbleSizes::radius(point.size.value_or(0.0), m_largest, frame.maxRadius, MinRadius);
}

QPointF BubbleChart::centreOf(qint32 id) const
{
    const BubblePoint *p = find(id);
    if (!p || !shown(*p))
        return {};
    return position(*p, frame(rect(), QFontMetricsF(font())));
}

qint32 BubbleChart::pointAt(const QPointF &at) const
{
    const Frame f = frame(rect(), QFontMetricsF(font()));
    // The smallest bubble under the pointer wins, as it is drawn on top.
    qint32 best = 0;
    double bestRadius = 0.0;
    double nearest = 6.0; // a miss by a few pixels still finds a small bubble
    qint32 nearestId = 0;
    for (const BubblePoint &p : m_points) {
        if (!shown(p))
            continue;
        const QPointF c = position(p, f);
        const double r = radius(p, f);
        const double d = std::hypot(at.x() - c.x(), at.y() - c.y());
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

void BubbleChart::paintEvent(QPaintEvent *event)
{
    // The window's backing store keeps the picture: a hover repaints only
    // the boxes it changes, and what lies wholly outside them is skipped.
    QPainter painter(this);
    // Each text runs its own way: "90 years" stays so in a right-to-left
    // interface, whose charts keep their axes as the figures read.
    painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    painter.setClipRegion(event->region());
    paint(painter, rect(), event->region().boundingRect());
    painter.setRenderHint(QPainter::Antialiasing);
    const Frame f = frame(rect(), QFontMetricsF(font()));
    if (m_current != 0 && m_current != m_selected && hasFocus()) {
        if (const BubblePoint *p = find(m_current); p && shown(*p)) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2.0));
            const double r = radius(*p, f) + 2.0;
            painter.drawEllipse(position(*p, f), r, r);
        }
    }
    paintHover(painter);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QSize BubbleChart::pictureSize() const
{
    return QSize(std::max(width(), 800) + 220, std::max(height(), 500));
}

void BubbleChart::paintPicture(QPainter &painter, const QSize &size) const
{
    painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Base));
    painter.setFont(font());
    const QRectF whole(QPointF(0, 0), size);
    const QRectF legend(whole.right() - 220, whole.top(), 220, whole.height());
    paint(painter, whole.adjusted(0, 0, -220, 0), whole);
    paintLegend(painter, legend);
}

void BubbleChart::paintAxes(QPainter &painter, const Frame &f, const QRectF &clip) const
{
    const QFontMetricsF metrics(painter.font());
    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlphaF(0.12);
    painter.setBrush(Qt::NoBrush);
    // The labels below and left of the plot are written only where painted.
    const bool below = clip.bottom() > f.plot.bottom();
    const bool left = clip.left() < f.plot.left();
    double labelledTo = -1e9; // a tick's label is left out where it would touch the one before
    for (double tick : m_xScale.ticks().values) {
        const double x = f.plot.left() + m_xScale.fraction(tick) * f.plot.width();
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
        painter.setPen(text);
        painter.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + TickLength));
        if (!below)
            continue;
        const QString label = m_x.text(tick);
        const double w = metrics.horizontalAdvance(label);
        if (x - w / 2 < labelledTo + metrics.horizontalAdvance(u' '))
            continue;
        labelledTo = x + w / 2;
        painter.drawText(QPointF(x - w / 2, f.plot.bottom() + TickLength + metrics.ascent() + 2), label);
    }
    for (double tick : m_yScale.ticks().values) {
        const double y = f.plot.bottom() - m_yScale.fraction(tick) * f.plot.height();
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
        painter.setPen(text);
        painter.drawLine(QPointF(f.plot.left() - TickLength, y), QPointF(f.plot.left(), y));
        if (!left)
            continue;
        const QString label = m_y.text(tick);
        const double w = metrics.horizontalAdvance(label);
        painter.drawText(QPointF(f.plot.left() - TickLength - 2 - w, y + metrics.ascent() / 2 - 1), label);
    }
    painter.setPen(text);
    painter.drawRect(f.plot);
    if (!below && !left)
        return;
    // The axes' titles: below, and up the left side.
    QString xTitle = m_x.title;
    if (m_xScale.kind() == AxisScale::Kind::Logarithmic)
        xTitle += tr(" (logarithmic)");
    painter.drawText(QRectF(f.plot.left(), f.plot.bottom() + TickLength + metrics.height() + 2, f.plot.width(),
                            metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, xTitle);
    QString yTitle = m_y.title;
    if (m_yScale.kind() == AxisScale::Kind::Logarithmic)
        yTitle += tr(" (logarithmic)");
    painter.save();
    painter.translate(Pad, f.plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-f.plot.height() / 2, 0, f.plot.height(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, yTitle);
    painter.restore();
}

void BubbleChart::paint(QPainter &painter, const QRectF &area, const QRectF &clip) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const Frame f = frame(area, metrics);
    paintAxes(painter, f, clip);
    if (m_points.isEmpty()) {
        painter.drawText(f.plot, Qt::AlignCenter | Qt::TextWordWrap, tr("No country gives both of these facts."));
        return;
    }

    // Largest first, so that small bubbles stay on top and can be pointed at.
    QList<const BubblePoint *> order;
    for (const BubblePoint &p : m_points)
        if (shown(p))
            order << &p;
    std::stable_sort(order.begin(), order.end(), [&](const BubblePoint *a, const BubblePoint *b) {
        return a->size.value_or(0.0) > b->size.value_or(0.0);
    });
    const QColor outline = palette().color(QPalette::Text);
    QColor rim = outline;
    rim.setAlphaF(0.45);
    painter.save();
    painter.setClipRect(f.plot.adjusted(-f.maxRadius, -f.maxRadius, f.maxRadius, f.maxRadius).intersected(area));
    for (const BubblePoint *p : order) {
        QColor fill = regionColour(p->region);
        fill.setAlphaF(0.72);
        painter.setBrush(fill);
        painter.setPen(QPen(rim, 0.8));
        const double r = radius(*p, f);
        const QPointF c = position(*p, f);
        if (clip.intersects(QRectF(c.x() - r - 1, c.y() - r - 1, 2 * r + 2, 2 * r + 2)))
            painter.drawEllipse(c, r, r);
    }
    painter.restore();

    // The chosen country: a ring in the text colour and the highlight.
    const auto ring = [&](qint32 id, const QColor &colour, double width) {
        const BubblePoint *p = find(id);
        if (!p || !shown(*p))
            return;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, width));
        const double r = radius(*p, f) + width;
        painter.drawEllipse(position(*p, f), r, r);
    };
    ring(m_selected, outline, 2.5);
    ring(m_selected, palette().color(QPalette::Highlight), 1.2);

    // Names: the chosen country first, then the largest bubbles where they fit.
    QList<const BubblePoint *> named;
    if (const BubblePoint *p = find(m_selected); p && shown(*p))
        named << p;
    for (const BubblePoint *p : order) {
        if (named.size() > LabelledBubbles)
            break;
        if (p->id != m_selected)
            named << p;
    }
    QList<LabelRequest> requests;
    QStringList texts;
    for (const BubblePoint *p : named) {
        QString name = p->name;
        const qsizetype mark = name.indexOf(QStringLiteral(" ("));
        if (mark > 0)
            name.truncate(mark);
        texts << name;
        requests.append(
                {position(*p, f), QSizeF(metrics.horizontalAdvance(name), metrics.height()), radius(*p, f)});
    }
    const QList<std::optional<QRectF>> places = LabelLayout::place(requests, f.plot);
    painter.setPen(outline);
    for (qsizetype i = 0; i < places.size(); ++i)
        if (places[i] && clip.intersects(*places[i]))
            painter.drawText(*places[i], Qt::AlignCenter, texts[i]);
}

QRectF BubbleChart::hoverBox(qint32 id) const
{
    const BubblePoint *p = find(id);
    if (!p || !shown(*p))
        return {};
    const QRectF area = rect();
    const Frame f = frame(area, QFontMetricsF(font()));
    const QFontMetricsF metrics(font());
    const QRectF bounds =
            metrics.boundingRect(QRectF(0, 0, 400, 400), Qt::AlignLeft | Qt::AlignTop, hoverText(*p));
    const QPointF c = position(*p, f);
    const double r = radius(*p, f);
    QRectF box(c.x() + r + 6, c.y() - bounds.height() / 2 - 4, bounds.width() + 12, bounds.height() + 8);
    if (box.right() > area.right())
        box.moveRight(c.x() - r - 6);
    if (box.top() < area.top())
        box.moveTop(area.top());
    if (box.bottom() > area.bottom())
        box.moveBottom(area.bottom());
    return box;
}

void BubbleChart::paintHover(QPainter &painter) const
{
    const QRectF box = hoverBox(m_hovered);
    if (box.isEmpty())
        return;
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawRoundedRect(box, 3, 3);
    painter.drawText(box.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop, hoverText(*find(m_hovered)));
}

void BubbleChart::paintLegend(QPainter &painter, const QRectF &area) const
{
    const QFontMetricsF metrics(painter.font());
    double y = area.top() + Pad + metrics.height();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPointF(area.left() + Pad, y), tr("Regions"));
    for (const QString &region : m_regions) {
        if (m_hidden.contains(region))
            continue;
        y += metrics.height() + 4;
        QColor fill = regionColour(region);
        fill.setAlphaF(0.72);
        painter.setBrush(fill);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(area.left() + Pad + 6, y - metrics.ascent() / 2 + 1), 6, 6);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(
                QRectF(area.left() + Pad + 18, y - metrics.ascent(), area.width() - Pad * 2 - 18,
                       metrics.height()),
                Qt::AlignLeft | Qt::AlignTop,
                metrics.elidedText(RegionReader::shownName(region), Qt::ElideRight, area.width() - Pad * 2 - 18));
    }
    if (!m_size.title.isEmpty()) {
        y += metrics.height() * 2;
        painter.drawText(
                QRectF(area.left() + Pad, y - metrics.ascent(), area.width() - Pad * 2, metrics.height() * 3),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tr("Bubble areas: %1").arg(m_size.title));
    }
}

void BubbleChart::setHovered(qint32 id)
{
    if (id == m_hovered)
        return;
    // Only the boxes redraw, the old one and the new.
    update(hoverBox(m_hovered).toAlignedRect().adjusted(-1, -1, 1, 1));
    m_hovered = id;
    update(hoverBox(m_hovered).toAlignedRect().adjusted(-1, -1, 1, 1));
    emit hoverChanged(id);
}

void BubbleChart::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(pointAt(event->position()));
}

void BubbleChart::leaveEvent(QEvent *)
{
    setHovered(0);
}

void BubbleChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const qint32 id = pointAt(event->position())) {
        m_current = id;
        emit countryChosen(id);
    }
}

void BubbleChart::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void BubbleChart::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void BubbleChart::moveCurrent(int key)
{
    QList<const BubblePoint *> order;
    for (const BubblePoint &p : m_points)
        if (shown(p))
            order << &p;
    if (order.isEmpty())
        return;
    const bool byX = key == Qt::Key_Left || key == Qt::Key_Right;
    std::stable_sort(order.begin(), order.end(), [byX](const BubblePoint *a, const BubblePoint *b) {
        return byX ? a->x < b->x : a->y < b->y;
    });
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Up;
    qsizetype at = -1;
    const qint32 from = m_current != 0 ? m_current : m_selected;
    for (qsizetype i = 0; i < order.size(); ++i)
        if (order[i]->id == from)
            at = i;
    qsizetype next;
    if (at < 0)
        next = forward ? 0 : order.size() - 1;
    else
        next = std::clamp<qsizetype>(at + (forward ? 1 : -1), 0, order.size() - 1);
    m_current = order[next]->id;
    m_hovered = m_current;
    setAccessibleName(hoverText());
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    update();
    emit currentChanged(m_current);
    emit hoverChanged(m_hovered);
}

void BubbleChart::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveCurrent(event->key());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_current != 0)
            emit countryChosen(m_current);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
