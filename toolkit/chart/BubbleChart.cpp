/*
 * A widget that holds a BubblePlot for the data and geometry and builds a BubblePainter afresh for
 * each paint. It tracks three countries by id, with 0 for none: the selected one set from outside,
 * the hovered one and the current one that clicks and arrow keys reach. Mouse moves go through
 * pointAt to setHovered, which repaints only the old and new hover boxes. Clicks and Enter emit
 * countryChosen. New points or hidden regions reset stale ids and rebuild the screen reader's
 * description.
 */
#include "toolkit/chart/BubbleChart.h"

#include "toolkit/chart/BubblePainter.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
    m_plot.setPoints(std::move(points), std::move(x), std::move(y), std::move(size), std::move(regions));
    // New points may lack the hovered or current country; an id that find no longer knows goes
    // back to 0. m_selected is kept, and its ring is drawn only while findShown finds it.
    if (!m_plot.find(m_hovered))
        m_hovered = 0;
    if (!m_plot.find(m_current))
        m_current = 0;
    setAccessibleDescription(description());
    update();
}

void BubbleChart::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Colours and the frame are read afresh at each paint, so a repaint is all a palette or font
    // change needs.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
}

void BubbleChart::setHiddenRegions(const QSet<QString> &regions)
{
    m_plot.setHiddenRegions(regions);
    // A hovered bubble in a region just hidden goes through setHovered(0), so its box is repainted
    // away and hoverChanged(0) is sent.
    if (const BubblePoint *p = m_plot.find(m_hovered); p && !m_plot.shown(*p))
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

QString BubbleChart::description() const
{
    QString text = tr("%1 against %2").arg(m_plot.y().title, m_plot.x().title);
    if (!m_plot.size().title.isEmpty())
        text += tr(", bubble areas by %1").arg(m_plot.size().title);
    // %n chooses the plural, and the count is of shown points only, so hiding a region lowers it.
    text += tr(", colours by region; %n countries shown.", nullptr, int(m_plot.shownPoints().size()));
    text += tr(" The table of values lists them.");
    return text;
}

QString BubbleChart::hoverText() const
{
    const BubblePoint *p = m_plot.find(m_hovered);
    return p ? m_plot.hoverText(*p) : QString();
}

BubblePlot::Frame BubbleChart::frame() const
{
    // Recomputed on each call from the current rect and font, so nothing goes stale after a resize
    // or font change.
    return m_plot.frame(rect(), QFontMetricsF(font()));
}

QPointF BubbleChart::centreOf(qint32 id) const
{
    const BubblePoint *p = m_plot.findShown(id);
    return p ? m_plot.position(*p, frame()) : QPointF();
}

qint32 BubbleChart::pointAt(const QPointF &at) const
{
    return m_plot.pointAt(at, frame());
}

QRectF BubbleChart::hoverBox(qint32 id) const
{
    // The box depends only on the plot, the rect and the font; the palette is needed just to build
    // the painter.
    return BubblePainter(m_plot, palette()).hoverBox(id, rect(), font());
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
    // paint gets only the region's bounding rectangle, so bubbles inside that rectangle but
    // outside the region are still drawn and then clipped away.
    const BubblePainter drawing(m_plot, palette());
    drawing.paint(painter, rect(), event->region().boundingRect(), m_selected);
    // For the rings and hover box drawn after paint; paint sets the same hint for its own drawing.
    painter.setRenderHint(QPainter::Antialiasing);
    // The keyboard ring shows only with focus, and not where it would lie on the selected
    // country's ring.
    if (m_current != 0 && m_current != m_selected && hasFocus())
        drawing.paintCurrent(painter, rect(), font(), m_current);
    drawing.paintHover(painter, rect(), font(), m_hovered);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QSize BubbleChart::pictureSize() const
{
    // At least 800 by 500 for the chart plus a 220-pixel legend strip; e.g. a 600 by 400 widget
    // gives 1020 by 500.
    return QSize(std::max(width(), 800) + 220, std::max(height(), 500));
}

void BubbleChart::paintPicture(QPainter &painter, const QSize &size) const
{
    painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Base));
    painter.setFont(font());
    const QRectF whole(QPointF(0, 0), size);
    const QRectF legend(whole.right() - 220, whole.top(), 220, whole.height());
    const BubblePainter drawing(m_plot, palette());
    // The chart gets the whole size less the legend strip, and `whole` as the clip, so every label
    // and bubble is drawn.
    drawing.paint(painter, whole.adjusted(0, 0, -220, 0), whole, m_selected);
    drawing.paintLegend(painter, legend);
}

void BubbleChart::setHovered(qint32 id)
{
    if (id == m_hovered)
        return;
    // Only the boxes redraw, the old one and the new.
    update(hoverBox(m_hovered).toAlignedRect().adjusted(-1, -1, 1, 1));
    // The id changes only after the old box is queued, since hoverBox works from the id; each box
    // is widened a pixel for its antialiased edge.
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
    // pointAt gives 0 when no shown bubble is within reach, so a click on empty space leaves the
    // current country unchanged and chooses nothing.
    if (const qint32 id = pointAt(event->position())) {
        m_current = id;
        emit countryChosen(id);
    }
}

void BubbleChart::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Focus decides the dotted frame and the keyboard ring, so the whole widget is repainted.
    update();
}

void BubbleChart::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void BubbleChart::moveCurrent(int key)
{
    // With no current country yet, the keys start from the selected one; next gives 0 only when no
    // point is shown.
    const qint32 next = m_plot.next(m_current != 0 ? m_current : m_selected, key);
    if (next == 0)
        return;
    m_current = next;
    // The reached bubble becomes the hovered one too, so its values show. It is set directly, not
    // through setHovered, so the whole widget is updated below.
    m_hovered = m_current;
    // The accessible name becomes the hover text, and NameChanged makes a screen reader announce
    // the reached country's values.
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
        // QWidget ignores other keys, so they pass on to the parent.
        QWidget::keyPressEvent(event);
    }
}
