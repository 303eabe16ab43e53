#include "dialogs/frmMap.h"

#include "toolkit/EscapeCloses.h"
#include "toolkit/ExportButton.h"
#include "toolkit/ScreenCentre.h"
#include "toolkit/ShownText.h"
#include "toolkit/WindowAccessible.h"
#include "toolkit/map/MapPainter.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

frmMap::frmMap(std::shared_ptr<const MapGeometry> geometry, std::function<QString(qint32)> nameOf,
               QWidget *parent, const QString &fault)
    : QWidget(parent, Qt::Window), m_geometry(std::move(geometry)), m_nameOf(std::move(nameOf))
{
    setObjectName(QStringLiteral("frmMap"));
    WindowAccessible::install();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Map"));
    closeOnEscape(*this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    if (!m_geometry || !m_geometry->available()) {
        lblNoShapes = new QLabel(this);
        // The fault's text comes from the data: shown as written.
        lblNoShapes->setTextFormat(Qt::PlainText);
        lblNoShapes->setText(
                fault.isEmpty() ? tr("This database holds no map shapes, so no country can be shown on the map.\n"
                                     "Import the World Factbook again with the world atlas to add them.")
                                : tr("The map cannot be shown.\n%1").arg(fault));
        lblNoShapes->setObjectName(QStringLiteral("lblNoShapes"));
        lblNoShapes->setAlignment(Qt::AlignCenter);
        lblNoShapes->setWordWrap(true);
        lblNoShapes->setMargin(24);
        layout->addWidget(lblNoShapes);
        resize(480, 200);
        return;
    }

    picMap = new MapCanvas(m_geometry, this);
    picMap->setObjectName(QStringLiteral("picMap"));
    picMap->setAccessibleName(tr("Map"));
    picMap->setFocusPolicy(Qt::StrongFocus);
    picMap->setZoomable(true);
    picMap->setToolTip(tr("Wheel or + and - to zoom, drag or arrow keys to move, 0 to return"));
    picMap->setDescribe([this](qint32 id) { return m_nameOf ? m_nameOf(id) : QString(); });
    layout->addWidget(picMap);

    picWorld = new MapCanvas(m_geometry, picMap);
    picWorld->setObjectName(QStringLiteral("picWorld"));
    picWorld->setAccessibleName(tr("World"));
    picWorld->setBordered(true);
    // Not opaque to the toolkit, so that the map under it is repainted as
    // one rectangle: cut around the inset, a whole repaint fills through a
    // clipped path that costs more than drawing the inset's area twice.
    picWorld->setAttribute(Qt::WA_OpaquePaintEvent, false);
    picWorld->setDescribe([this](qint32 id) { return m_nameOf ? m_nameOf(id) : QString(); });

    cmdExport = createExportButton(this, &frmMap::exportRequested);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 0, 4, 4);
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    layout->setSpacing(4);
    layout->addLayout(buttons);

    m_locator.emplace(m_geometry);
    // The inset frames what the view shows, zoomed or moved.
    connect(picMap, &MapCanvas::viewChanged, this, [this](const QRectF &shown) {
        picWorld->setFrame(shown);
        picWorld->setVisible(shown != WorldMap::world());
        placeInset();
    });
    for (MapCanvas *canvas : {picMap, picWorld})
        connect(canvas, &MapCanvas::placeClicked, this, [this](qint32 id) {
            if (id != m_shown)
                emit countryChosen(id);
        });
    resize(900, 560);
}

QString frmMap::describe(qint32 id) const
{
    const QString name = m_nameOf ? m_nameOf(id) : QString();
    const MapPlace *place = m_geometry->map().place(id);
    if (name.isEmpty())
        return tr("The world");
    if (!place)
        return tr("%1: not on the map").arg(name);
    switch (place->kind) {
    case CountryShape::Kind::World:
        return tr("%1: the whole world").arg(name);
    case CountryShape::Kind::Members:
        return tr("%1: its %2 member countries").arg(name).arg(place->members.size());
    default:
        break;
    }
    return place->region.isEmpty() ? name : tr("%1, in %2").arg(name, place->region);
}

void frmMap::showCountry(qint32 id)
{
    m_shown = id;
    const QString name = m_nameOf ? m_nameOf(id) : QString();
    setWindowTitle(name.isEmpty() ? tr("Map") : ShownText::bounded(tr("Map - %1").arg(name)));
    if (!picMap)
        return;
    // The views let go of a centred map before the next place's view is
    // asked for, so that a new centre never holds two of them at once.
    picMap->setShapes(m_geometry);
    picWorld->setShapes(m_geometry);
    const LocatorView::View view = m_locator->of(id);
    const QRectF region = view.region;
    picMap->setShapes(view.geometry);
    picWorld->setShapes(view.geometry);
    picMap->setRegion(region);
    picMap->setSelected(id);
    picMap->setLabel(name);
    picMap->setAccessibleDescription(describe(id));
    picWorld->setSelected(id);
    picWorld->setFrame(region);
    // The inset only helps when the view is not the world already.
    picWorld->setVisible(region != WorldMap::world());
    placeInset();
}

void frmMap::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Made smaller where the screen is, and centred on it.
    if (m_centring.centre(*this, *event))
        placeInset();
}

void frmMap::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeInset();
}

// The inset's place in a view of `size`: the lower left corner, or the
// first other corner that leaves the selected place (`keepClear`, drawn
// in the view) in sight.
static QRect insetRect(const QSize &size, const QPainterPath &keepClear = QPainterPath())
{
    const int width = std::clamp(size.width() / 4, 120, 260);
    const int height = width / 2;
    const int right = size.width() - width - 8, bottom = size.height() - height - 8;
    const QRect corners[] = {{8, bottom, width, height},
                             {right, bottom, width, height},
                             {right, 8, width, height},
                             {8, 8, width, height}};
    for (const QRect &corner : corners)
        if (keepClear.isEmpty() || !keepClear.intersects(QRectF(corner)))
            return corner;
    return corners[0];
}

// The selected place as the view draws it onto `target`: its outline, or
// the circle or ocean's name around its centre.
static QPainterPath placeShown(const MapCanvas &view, const QRectF &target)
{
    const MapPlace *place = view.geometry().map().place(view.scene().selected);
    QPainterPath shown;
    if (!place || place->kind == CountryShape::Kind::World || place->kind == CountryShape::Kind::Members)
        return shown;
    const QTransform toDevice = MapGeometry::transform(view.scene().region, target);
    if (place->outlined && !MapPainter::drawnAsCircle(*place))
        return toDevice.map(view.geometry().path(place->id, MapGeometry::scaleOf(toDevice)));
    const QPointF centre = toDevice.map(MapGeometry::drawn(place->centre));
    const double reach = std::max(MapPainter::circleRadius(target) * 3.5,
                                  place->radius > 0 ? 40.0 : 0.0); // an ocean's name
    shown.addRect(QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)));
    return shown;
}

void frmMap::placeInset()
{
    if (!picWorld)
        return;
    picWorld->setGeometry(insetRect(picMap->size(), placeShown(*picMap, picMap->rect())));
}

QSize frmMap::pictureSize() const
{
    // As wide as a page's picture, in the proportions shown.
    const int width = 1200;
    const QSize shown = picMap ? picMap->size().expandedTo(QSize(1, 1)) : QSize(2, 1);
    return {width, width * shown.height() / shown.width()};
}

void frmMap::paintPicture(QPainter &painter, const QSize &size) const
{
    if (!picMap)
        return;
    picMap->paintMap(painter, QRectF(QPointF(0, 0), size));
    if (!picWorld->isVisible())
        return;
    // The inset as on screen: its own size, in its corner, with its line.
    const QRect inset = insetRect(size, placeShown(*picMap, QRectF(QPointF(0, 0), size)));
    painter.save();
    painter.setClipRect(inset);
    picWorld->paintMap(painter, inset);
    painter.restore();
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(inset).adjusted(0.5, 0.5, -0.5, -0.5));
}
