/*
 * A map widget that paints the MapScene it holds through MapPainter, and turns mouse, wheel and
 * key input into tooltips, clicks, zooms and pans. Setters change the scene, then queue a repaint:
 * most queue the whole widget through invalidate, while selection, label and frame changes queue
 * only the selection area from before and after the change. Every queued area gathers in m_dirty
 * until a zero-interval timer fires after the current event returns. Zoom and pan go through
 * showRegion, which emits viewChanged; setRegion does not emit it and resets the zoom.
 */
#include "toolkit/map/MapCanvas.h"

#include "core/export/MarkupText.h"
#include "toolkit/FocusFrame.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

MapCanvas::MapCanvas(std::shared_ptr<const MapGeometry> geometry, QWidget *parent)
    : QWidget(parent), m_geometry(std::move(geometry)), m_style(MapStyle::of(palette()))
{
    m_scene.region = WorldMap::world();
    // Kept so that key 0 can return here after any zoom or pan.
    m_given = m_scene.region;
    setMouseTracking(true);
    // The timer below reads this attribute: while it is set, the widget repaints itself rather
    // than asking its parent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 80);
    // A single shot with no interval fires once control is back in the event loop; several starts
    // before then merge into one repaint of m_dirty.
    m_updateSoon.setSingleShot(true);
    m_updateSoon.setInterval(0);
    connect(&m_updateSoon, &QTimer::timeout, this, [this] {
        // A shown view that lets what lies under it show (an inset) is
        // drawn with it anyway: asked of the view under it, the two are
        // drawn in one pass rather than that view twice.
        QWidget *under = testAttribute(Qt::WA_OpaquePaintEvent) || !isVisible() ? nullptr : parentWidget();
        if (under)
            under->update(m_dirty.translated(pos()));
        else
            update(m_dirty);
        // Emptied once handed on, so the next batch starts from nothing.
        m_dirty = QRegion();
    });
}

void MapCanvas::invalidate()
{
    updateSoon(rect());
}

void MapCanvas::updateSoon(const QRegion &area)
{
    // A change of view follows a click elsewhere (the tree, the list): the
    // land is drawn again once that click's own window has painted, not in
    // the same pass of the event loop.
    m_dirty += area;
    m_updateSoon.start();
}

template <typename Change>
void MapCanvas::changeSelection(Change change)
{
    const MapPainter painter(*m_geometry, m_style);
    // The selection area is taken before and after the change; their union covers the old selected
    // place, whose highlight must be erased, and the new one.
    QRegion area = painter.selectionArea(rect(), m_scene, font());
    change(m_scene);
    area += painter.selectionArea(rect(), m_scene, font());
    updateSoon(area);
}

void MapCanvas::setRegion(const QRectF &region)
{
    // Recorded and the zoom reset even when the region is unchanged; no viewChanged is emitted
    // here.
    m_given = region;
    m_zoom = 1;
    if (region == m_scene.region)
        return;
    m_scene.region = region;
    invalidate();
}

void MapCanvas::setShapes(std::shared_ptr<const MapGeometry> geometry)
{
    if (!geometry || geometry == m_geometry)
        return;
    m_geometry = std::move(geometry);
    // Cleared so the next mouse move describes the place again on the new shapes.
    m_hovered = 0;
    invalidate();
}

void MapCanvas::showRegion(const QRectF &region)
{
    if (region == m_scene.region)
        return;
    m_scene.region = region;
    invalidate();
    emit viewChanged(region);
}

void MapCanvas::zoomBy(double factor, const QPointF &anchor)
{
    const QRectF world = WorldMap::world();
    // Held within 1/64 to 64. Example: at 48, one step of 1.5 gives 72, clamped to 64; at 64 the
    // clamp returns 64 again, which equals m_zoom, so nothing happens.
    const double zoom = std::clamp(m_zoom * factor, 1.0 / MostZoom, MostZoom);
    if (zoom == m_zoom || (factor < 1 && m_scene.region.width() >= world.width()))
        return;
    bool invertible = false;
    // Inverted, the transform turns widget pixels into drawn map coordinates.
    const QTransform toMap = MapGeometry::transform(m_scene.region, rect()).inverted(&invertible);
    if (!invertible)
        return;
    // What the widget shows, y down, shrunk or grown about the map point
    // under the anchor, which stays under it.
    const QRectF visible = toMap.mapRect(QRectF(rect()));
    const QPointF fixed = toMap.map(anchor);
    const double scale = m_zoom / zoom;
    // Each corner keeps its direction from the fixed point and its distance is multiplied by
    // scale. Example: zooming in from 1 to 1.5 gives scale 2/3, so a corner 30 units from the
    // fixed point ends up 20 units away.
    const QRectF shown(fixed + (visible.topLeft() - fixed) * scale, visible.size() * scale);
    m_zoom = zoom;
    if (shown.width() >= world.width() && shown.height() >= world.height()) {
        // Out as far as the whole world, and no further.
        showRegion(world);
        return;
    }
    // shown is y down; drawn turns it back into the region's form.
    showRegion(MapGeometry::drawn(shown));
}

void MapCanvas::panBy(const QPointF &pixels)
{
    const QTransform toDevice = MapGeometry::transform(m_scene.region, rect());
    // m11 is the pixels per map unit, used to turn the pixel distance into map units.
    if (toDevice.m11() <= 0)
        return;
    const QRectF world = WorldMap::world();
    // x is negated so that dragging right moves the region west; y is not, since pixels run down
    // and the region runs up. Example: 2 pixels per unit and a 10-pixel drag right moves the
    // region 5 units west.
    QRectF region = m_scene.region.translated(-pixels.x() / toDevice.m11(), pixels.y() / toDevice.m11());
    // The middle of the view stays on the map.
    const QPointF centre(std::clamp(region.center().x(), world.left(), world.right()),
                         std::clamp(region.center().y(), world.top(), world.bottom()));
    // Only the centre is held in the world, so at the edge up to half the view can show beyond it.
    region.moveCenter(centre);
    showRegion(region);
}

void MapCanvas::setSelected(qint32 id)
{
    if (id == m_scene.selected)
        return;
    changeSelection([id](MapScene &scene) { scene.selected = id; });
}

void MapCanvas::setLabel(const QString &label)
{
    if (label == m_scene.label)
        return;
    changeSelection([&label](MapScene &scene) { scene.label = label; });
}

void MapCanvas::setClasses(const QHash<qint32, int> &classes, int count)
{
    // The choropleth is switched on here and not off; the style is rebuilt for the class count so
    // the colours match the classes.
    m_scene.choropleth = true;
    m_scene.classes = classes;
    m_classCount = count;
    m_style = MapStyle::of(palette(), m_classCount);
    invalidate();
}

void MapCanvas::setInside(bool limited, const QSet<qint32> &inside)
{
    m_scene.limited = limited;
    // Without a limit the set is emptied.
    m_scene.inside = limited ? inside : QSet<qint32>();
    invalidate();
}

void MapCanvas::setFrame(const QRectF &frame)
{
    if (frame == m_scene.frame)
        return;
    changeSelection([&frame](MapScene &scene) { scene.frame = frame; });
}

void MapCanvas::paintMap(QPainter &painter, const QRectF &target) const
{
    MapPainter(*m_geometry, m_style).paint(painter, target, m_scene);
}

void MapCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The event's region lets the painter skip places that lie wholly outside it.
    MapPainter(*m_geometry, m_style).paint(painter, rect(), m_scene, event->region());
    if (m_bordered) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.setBrush(Qt::NoBrush);
        // Moved half a pixel in so the 1-pixel line falls on pixel centres inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (hasFocus())
        paintFocusFrame(painter, *this, rect());
}

// Only the focus frame changes when the focus comes or goes: the focus goes
// with a click in another window (the tree), and a whole map drawn again
// would reach the screen before that click's page.
void MapCanvas::focusInEvent(QFocusEvent *)
{
    updateFocusFrame();
}

void MapCanvas::focusOutEvent(QFocusEvent *)
{
    updateFocusFrame();
}

void MapCanvas::updateFocusFrame()
{
    update(focusFrameBands(rect()));
}

void MapCanvas::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // Rebuilt with the stored class count, so a palette or style change keeps the choropleth's
        // colours.
        m_style = MapStyle::of(palette(), m_classCount);
        invalidate();
    }
}

qint32 MapCanvas::placeAt(const QPoint &pos) const
{
    // The half-pixel offset aims at the pixel's centre; circles can be picked up to 3 pixels
    // beyond their radius.
    return m_geometry->placeAt(QPointF(pos) + QPointF(0.5, 0.5), MapGeometry::transform(m_scene.region, rect()),
                               MapPainter::circleRadius(rect()) + 3);
}

QPoint MapCanvas::pointOf(qint32 id) const
{
    const MapPlace *place = m_geometry->map().place(id);
    if (!place)
        return {};
    const QTransform toDevice = MapGeometry::transform(m_scene.region, rect());
    QPointF at = MapGeometry::drawn(place->centre);
    // Circles keep their centre; only outlines are probed.
    if (!MapPainter::drawnAsCircle(*place) && place->outlined) {
        // The centre of a country's box may lie outside it (a crescent, a
        // lake): take the middle of the first run across its main part.
        const QRectF box = MapGeometry::drawn(place->mainBounds);
        bool found = false;
        for (int row = 0; row <= 8 && !found; ++row) {
            // Rows alternate about the middle in tenths of the height: rows 0, 1, 2, 3 and 4 give
            // offsets 0, +1, -1, +2 and -2 tenths, down to -4 tenths at row 8.
            const double y = box.center().y() + (row % 2 ? 1 : -1) * ((row + 1) / 2) * box.height() / 10;
            int first = -1, last = -1;
            // 39 probes at fortieths of the width, skipping both edges; the scan stops at the
            // first outside probe after the first run.
            for (int column = 1; column < 40; ++column) {
                const QPointF probe(box.left() + box.width() * column / 40.0, y);
                // A pick radius of 0 keeps nearby circles from counting as inside.
                const bool inside = m_geometry->placeAt(toDevice.map(probe), toDevice, 0) == id;
                if (inside && first < 0)
                    first = column;
                if (inside)
                    last = column;
                else if (first >= 0)
                    break;
            }
            if (first >= 0) {
                // The middle of the run. Example: columns 10 to 20 give 30/80 = 15/40 of the
                // width.
                at = QPointF(box.left() + box.width() * (first + last) / 80.0, y);
                found = true;
            }
        }
    }
    const QPoint point = toDevice.map(at).toPoint();
    return rect().contains(point) ? point : QPoint();
}

void MapCanvas::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        // The press point is the start of the drag threshold; any earlier drag is forgotten.
        m_pressedAt = event->position();
        m_dragging = false;
    }
}

void MapCanvas::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y();
    if (!m_zoomable || steps == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // One wheel notch is 120 units: two notches zoom by 1.5 squared, 2.25, and a negative delta
    // zooms out.
    zoomBy(std::pow(ZoomStep, steps / 120.0), event->position());
    event->accept();
}

void MapCanvas::keyPressEvent(QKeyEvent *event)
{
    if (!m_zoomable) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPointF middle = QRectF(rect()).center();
    // An arrow key pans by an eighth of the shorter side.
    const double step = std::min(width(), height()) / 8.0;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomBy(ZoomStep, middle);
        break;
    case Qt::Key_Minus:
        zoomBy(1 / ZoomStep, middle);
        break;
    case Qt::Key_0:
        // showRegion emits viewChanged only if m_given differs from the region shown now.
        m_zoom = 1;
        showRegion(m_given);
        break;
    case Qt::Key_Left:
        panBy(QPointF(step, 0));
        break;
    case Qt::Key_Right:
        panBy(QPointF(-step, 0));
        break;
    case Qt::Key_Up:
        panBy(QPointF(0, step));
        break;
    case Qt::Key_Down:
        panBy(QPointF(0, -step));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MapCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_zoomable && m_pressedAt && (event->buttons() & Qt::LeftButton)) {
        const QPointF moved = event->position() - *m_pressedAt;
        // A few pixels of wobble are still a click.
        if (m_dragging || moved.manhattanLength() > 4) {
            m_dragging = true;
            // Moving the anchor to the current point makes each move pan only by its own distance.
            m_pressedAt = event->position();
            panBy(moved);
            setCursor(Qt::ClosedHandCursor);
            return;
        }
    }
    const qint32 id = placeAt(event->position().toPoint());
    // The tooltip and cursor are touched only when the place under the mouse changes.
    if (id != m_hovered) {
        m_hovered = id;
        const QString text = id != 0 && m_describe ? m_describe(id) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPosition().toPoint(), MarkupText::plainAsRich(text), this);
        setCursor(id != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QWidget::mouseMoveEvent(event);
}

void MapCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Copied before the reset, so the release that ends a drag does not also count as a click.
    const bool dragged = m_dragging;
    m_pressedAt.reset();
    m_dragging = false;
    if (dragged) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const qint32 id = placeAt(event->position().toPoint());
    if (id != 0)
        emit placeClicked(id);
}

void MapCanvas::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Reset so that coming back over the same place shows its tooltip again.
    m_hovered = 0;
}
