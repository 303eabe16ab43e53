#include "toolkit/map/MapCanvas.h"

#include "core/export/MarkupText.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

MapCanvas::MapCanvas(std::shared_ptr<const MapGeometry> geometry, QWidget *parent)
    : QWidget(parent), m_geometry(std::move(geometry)), m_style(MapStyle::of(palette()))
{
    m_scene.region = WorldMap::world();
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 80);
    m_updateSoon.setSingleShot(true);
    m_updateSoon.setInterval(0);
    connect(&m_updateSoon, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void MapCanvas::invalidate()
{
    m_baseValid = false;
    updateSoon();
}

void MapCanvas::updateSoon()
{
    // A change of view follows a click elsewhere (the tree, the list): the
    // land is drawn again once that click's own window has painted, not in
    // the same pass of the event loop.
    m_updateSoon.start();
}

void MapCanvas::setRegion(const QRectF &region)
{
    if (region == m_scene.region)
        return;
    m_scene.region = region;
    invalidate();
}

void MapCanvas::setSelected(qint32 id)
{
    if (id == m_scene.selected)
        return;
    m_scene.selected = id;
    updateSoon(); // the base layer stays
}

void MapCanvas::setClasses(const QHash<qint32, int> &classes, int count)
{
    m_scene.choropleth = true;
    m_scene.classes = classes;
    m_classCount = count;
    m_style = MapStyle::of(palette(), m_classCount);
    invalidate();
}

void MapCanvas::setFrame(const QRectF &frame)
{
    if (frame == m_scene.frame)
        return;
    m_scene.frame = frame;
    update();
}

void MapCanvas::paintMap(QPainter &painter, const QRectF &target) const
{
    MapPainter(*m_geometry, m_style).paint(painter, target, m_scene);
}

void MapCanvas::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const MapPainter mapPainter(*m_geometry, m_style);
    if (!m_baseValid || m_base.size() != size() * ratio) {
        m_base = QPixmap(size() * ratio);
        m_base.setDevicePixelRatio(ratio);
        QPainter layer(&m_base);
        mapPainter.paintBase(layer, rect(), m_scene);
        m_baseValid = true;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_base);
    mapPainter.paintSelection(painter, rect(), m_scene);
    if (m_bordered) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (hasFocus()) {
        QPen focus(palette().color(QPalette::Highlight), 2);
        painter.setPen(focus);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void MapCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_baseValid = false;
}

void MapCanvas::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        m_style = MapStyle::of(palette(), m_classCount);
        invalidate();
    }
}

qint32 MapCanvas::placeAt(const QPoint &pos) const
{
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
    if (!MapPainter::drawnAsCircle(*place) && place->outlined) {
        // The centre of a country's box may lie outside it (a crescent, a
        // lake): take the middle of the first run across its main part.
        const QRectF box = MapGeometry::drawn(place->mainBounds);
        bool found = false;
        for (int row = 0; row <= 8 && !found; ++row) {
            const double y = box.center().y() + (row % 2 ? 1 : -1) * ((row + 1) / 2) * box.height() / 10;
            int first = -1, last = -1;
            for (int column = 1; column < 40; ++column) {
                const QPointF probe(box.left() + box.width() * column / 40.0, y);
                const bool inside = m_geometry->placeAt(toDevice.map(probe), toDevice, 0) == id;
                if (inside && first < 0)
                    first = column;
                if (inside)
                    last = column;
                else if (first >= 0)
                    break;
            }
            if (first >= 0) {
                at = QPointF(box.left() + box.width() * (first + last) / 80.0, y);
                found = true;
            }
        }
    }
    const QPoint point = toDevice.map(at).toPoint();
    return rect().contains(point) ? point : QPoint();
}

void MapCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const qint32 id = placeAt(event->position().toPoint());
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
    const qint32 id = placeAt(event->position().toPoint());
    if (id != 0)
        emit placeClicked(id);
}

void MapCanvas::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = 0;
}
