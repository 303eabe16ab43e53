#include "toolkit/map/MapPainter.h"

#include "core/map/EqualEarth.h"
#include "toolkit/map/LocatorView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

QPen hairline(const QColor &colour, double width = 1.0)
{
    QPen pen(colour, width);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// What a one-pixel line smoothed along a shape's edge reaches beyond it.
constexpr int LineReach = 2;

// True when something drawn within `box` (target coordinates) touches the
// part to paint; all of it when that part is empty.
bool exposedAt(const QRegion &exposed, const QRectF &box)
{
    return exposed.isEmpty()
            || exposed.intersects(box.toAlignedRect().adjusted(-LineReach, -LineReach, LineReach, LineReach));
}

// What a painting covers, on the map (y down): the target, or the parts of
// it to paint, each with what a line along its edge reaches.
QList<QRectF> shownAreas(const QTransform &toDevice, const QRectF &target, const QRegion &exposed)
{
    constexpr int MostAreas = 8;
    const QTransform toMap = toDevice.inverted();
    if (exposed.isEmpty())
        return {toMap.mapRect(target)};
    const auto onMap = [&](const QRect &part) {
        return toMap.mapRect(QRectF(part.adjusted(-LineReach, -LineReach, LineReach, LineReach)) & target);
    };
    if (exposed.rectCount() > MostAreas)
        return {onMap(exposed.boundingRect())};
    QList<QRectF> areas;
    for (const QRect &part : exposed)
        areas.append(onMap(part));
    return areas;
}

QRectF squareAround(const QPointF &centre, double radius)
{
    return QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
}

// The box of a place's name written beside its mark at `centre`.
QRectF labelBox(const QFontMetricsF &metrics, const QString &label, const QPointF &centre, const QRectF &target,
                double circle)
{
    QRectF box(QPointF(0, 0), QSizeF(metrics.horizontalAdvance(label) + 8, metrics.height() + 4));
    // Above its mark and the ring around it.
    box.moveCenter(centre - QPointF(0, circle * 3.5 + metrics.height()));
    // Kept inside the view: an ocean at the pole lies on the map's edge.
    box.moveLeft(std::clamp(box.left(), target.left() + 2,
                            std::max(target.left() + 2, target.right() - box.width() - 2)));
    box.moveTop(std::clamp(box.top(), target.top() + 2,
                           std::max(target.top() + 2, target.bottom() - box.height() - 2)));
    return box;
}

// How far an ocean's wash reaches from its centre, in device pixels: around
// a pole the projection stretches the centre into a line and a disc says
// nothing of where the sea is, so there it has none.
double washRadius(const MapPlace &ocean, const QTransform &toDevice)
{
    const bool polar = std::abs(EqualEarth::inverse(ocean.centre).y()) > MapPainter::PolarLatitude;
    return polar ? 0.0 : toDevice.m11() * ocean.radius;
}

// The frame drawn around a view's region; however small, it stays visible.
QRectF frameBox(const QTransform &toDevice, const QRectF &frame)
{
    QRectF box = toDevice.mapRect(MapGeometry::drawn(frame));
    if (box.width() < 6 || box.height() < 6)
        box = QRectF(box.center() - QPointF(3, 3), QSizeF(6, 6));
    return box;
}

} // namespace

MapStyle MapStyle::of(const QPalette &palette, int classCount)
{
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    MapStyle style;
    style.background = palette.color(QPalette::Window);
    if (dark) {
        style.sea = QColor(0x1b, 0x2a, 0x3a);
        style.land = QColor(0x4a, 0x4f, 0x55);
        style.border = QColor(0x82, 0x88, 0x90);
        style.highlight = QColor(0xff, 0x9e, 0x4a);
        style.highlightBorder = QColor(0xff, 0xe0, 0xc0);
        style.capital = QColor(0xff, 0xff, 0xff);
        style.noValue = QColor(0x3a, 0x3d, 0x41);
        style.noValueHatch = QColor(0x70, 0x74, 0x7a);
        style.frame = QColor(0xff, 0x9e, 0x4a);
        style.outside = QColor(0x2a, 0x2c, 0x2f);
    } else {
        style.sea = QColor(0xd6, 0xe6, 0xf2);
        style.land = QColor(0xf4, 0xf1, 0xe8);
        style.border = QColor(0x9a, 0x9a, 0x96);
        style.highlight = QColor(0xd9, 0x5f, 0x0e);
        style.highlightBorder = QColor(0x6b, 0x2a, 0x00);
        style.capital = QColor(0x10, 0x10, 0x10);
        style.noValue = QColor(0xe8, 0xe8, 0xe8);
        style.noValueHatch = QColor(0xa8, 0xa8, 0xa8);
        style.frame = QColor(0xc0, 0x30, 0x00);
        style.outside = QColor(0xd4, 0xd4, 0xd2);
    }
    style.classes = classColours(classCount, dark);
    return style;
}

QList<QColor> MapStyle::classColours(int count, bool dark)
{
    // Viridis, from its dark end to its light end.
    static const QList<QColor> viridis{QColor(0x44, 0x01, 0x54), QColor(0x41, 0x44, 0x87),
                                       QColor(0x2a, 0x78, 0x8e), QColor(0x22, 0xa8, 0x84),
                                       QColor(0x7a, 0xd1, 0x51), QColor(0xfd, 0xe7, 0x25)};
    QList<QColor> colours;
    for (int i = 0; i < count; ++i) {
        const int step = count == 1 ? 2 : i * (int(viridis.size()) - 1) / (count - 1);
        colours.append(viridis[step]);
    }
    // Larger values stand out: dark on a light map, light on a dark one.
    if (!dark)
        std::reverse(colours.begin(), colours.end());
    return colours;
}

double MapPainter::circleRadius(const QRectF &target)
{
    return std::clamp(std::min(target.width(), target.height()) / 120.0, 1.5, CircleRadius);
}

bool MapPainter::drawnAsCircle(const MapPlace &place)
{
    if (place.small)
        return true;
    return !place.outlined && place.kind == CountryShape::Kind::Marker && place.radius == 0;
}

QBrush MapPainter::landBrush(qint32 id, const MapScene &scene) const
{
    if (scene.limited && !scene.inside.contains(id))
        return m_style.outside;
    if (!scene.choropleth)
        return m_style.land;
    const auto it = scene.classes.constFind(id);
    if (it == scene.classes.constEnd() || it.value() < 0 || it.value() >= m_style.classes.size())
        return m_style.noValue;
    return m_style.classes[it.value()];
}

void MapPainter::paintBase(QPainter &painter, const QRectF &target, const MapScene &scene,
                           const QRegion &exposed) const
{
    painter.save();
    const QTransform outer = painter.transform();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(target, m_style.background);
    const QTransform toDevice = MapGeometry::transform(scene.region, target);
    painter.setClipRect(target, Qt::IntersectClip);

    painter.setTransform(toDevice * outer);
    painter.setPen(hairline(m_style.border));
    painter.setBrush(m_style.sea);
    painter.drawPath(m_geometry.globe());

    const WorldMap &map = m_geometry.map();
    // Only what the view shows, in as much detail as its scale can show.
    const QRectF visible = toDevice.inverted().mapRect(target);
    const double scale = MapGeometry::scaleOf(toDevice * outer);
    const QList<QRectF> within = shownAreas(toDevice, target, exposed);
    QList<const MapPlace *> shown;
    for (const MapPlace &place : map.places()) {
        if (!place.outlined || place.small)
            continue;
        const QRectF bounds = m_geometry.pathBounds(place.id);
        if (bounds.intersects(visible) && exposedAt(exposed, toDevice.mapRect(bounds)))
            shown.append(&place);
    }
    // The land filled without smoothing, then the borders smoothed over its
    // edges: the same picture for about half the work.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // Each path is made for its fill and again for its border: kept for
    // both, the paths of a whole view would all be held at once.
    for (const MapPlace *place : std::as_const(shown)) {
        const QPainterPath path = m_geometry.path(place->id, scale, within);
        const QBrush brush = landBrush(place->id, scene);
        painter.setBrush(brush);
        painter.drawPath(path);
        if (scene.choropleth && brush.color() == m_style.noValue) {
            // Without a value: hatched, so that it never reads as a class.
            painter.setBrush(QBrush(m_style.noValueHatch, Qt::BDiagPattern));
            painter.drawPath(path);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(hairline(m_style.border));
    painter.setBrush(Qt::NoBrush);
    for (const MapPlace *place : std::as_const(shown))
        painter.drawPath(m_geometry.path(place->id, scale, within));
    painter.setTransform(outer);

    // Places too small to see are circles of a fixed size at any zoom.
    const double circle = circleRadius(target);
    for (const MapPlace &place : map.places()) {
        if (!drawnAsCircle(place))
            continue;
        const QPointF centre = toDevice.map(MapGeometry::drawn(place.centre));
        if (!exposedAt(exposed, squareAround(centre, circle)))
            continue;
        QBrush brush = landBrush(place.id, scene);
        if (!scene.choropleth && !place.outlined)
            brush = m_style.land;
        painter.setBrush(brush);
        painter.setPen(hairline(scene.choropleth && brush.color() == m_style.noValue ? m_style.noValueHatch
                                                                                     : m_style.border));
        painter.drawEllipse(centre, circle, circle);
    }
    painter.restore();
}

QList<const MapPlace *> MapPainter::selectedPlaces(const MapScene &scene) const
{
    const MapPlace *place = m_geometry.map().place(scene.selected);
    if (!place || place->kind == CountryShape::Kind::World)
        return {};
    if (place->kind != CountryShape::Kind::Members)
        return {place};
    QList<const MapPlace *> members;
    for (qint32 member : place->members)
        if (const MapPlace *shown = m_geometry.map().place(member))
            members.append(shown);
    return members;
}

void MapPainter::paintSelection(QPainter &painter, const QRectF &target, const MapScene &scene,
                                const QRegion &exposed) const
{
    const MapPlace *place = m_geometry.map().place(scene.selected);
    const QTransform toDevice = MapGeometry::transform(scene.region, target);
    const double circle = circleRadius(target);
    painter.save();
    const QTransform outer = painter.transform();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(target, Qt::IntersectClip);

    auto fillPlace = [&](const MapPlace &shown, bool withCapital) {
        if (shown.outlined && !shown.small
            && exposedAt(exposed, toDevice.mapRect(m_geometry.pathBounds(shown.id)))) {
            painter.setTransform(toDevice * outer);
            const QPainterPath path = m_geometry.path(shown.id, MapGeometry::scaleOf(toDevice * outer));
            // Filled without smoothing and outlined smoothed over it, as the
            // base's land: a smoothed fill costs twice as much.
            if (!scene.choropleth) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(Qt::NoPen);
                painter.setBrush(m_style.highlight);
                painter.drawPath(path);
                painter.setRenderHint(QPainter::Antialiasing, true);
            }
            // One pixel: a wider line goes through the general stroker, slow on long coasts.
            painter.setPen(hairline(m_style.highlightBorder));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            painter.setTransform(outer);
        }
        const QPointF centre = toDevice.map(MapGeometry::drawn(shown.centre));
        if (shown.radius > 0 && !shown.outlined) {
            // An ocean: the sea within its reach washed, the land there
            // drawn again over the wash, then its name.
            const double radius = washRadius(shown, toDevice);
            QColor wash = m_style.highlight;
            wash.setAlpha(60);
            painter.save();
            QPainterPath reach;
            reach.addEllipse(centre, radius, radius);
            painter.setClipPath(toDevice.map(m_geometry.globe()).intersected(reach), Qt::IntersectClip);
            painter.setPen(Qt::NoPen);
            painter.setBrush(wash);
            painter.drawEllipse(centre, radius, radius);
            const QRectF reached = toDevice.inverted().mapRect(reach.boundingRect());
            const double scale = MapGeometry::scaleOf(toDevice * outer);
            painter.setTransform(toDevice * outer);
            for (const MapPlace &land : m_geometry.map().places()) {
                if (!land.outlined || land.small)
                    continue;
                const QRectF bounds = m_geometry.pathBounds(land.id);
                if (!bounds.intersects(reached) || !exposedAt(exposed, toDevice.mapRect(bounds)))
                    continue;
                painter.setPen(hairline(m_style.border));
                painter.setBrush(landBrush(land.id, scene));
                painter.drawPath(m_geometry.path(land.id, scale));
            }
            painter.restore();
        }
        if (!shown.outlined && !scene.label.isEmpty()) {
            // A place without an outline (an ocean, an atoll) is named beside its mark.
            QFont font = painter.font();
            font.setBold(true);
            painter.setFont(font);
            const QRectF box = labelBox(QFontMetricsF(font), scene.label, centre, target, circle);
            QColor halo = m_style.background;
            halo.setAlpha(200);
            painter.setPen(Qt::NoPen);
            painter.setBrush(halo);
            painter.drawRoundedRect(box, 3, 3);
            painter.setPen(m_style.highlightBorder);
            painter.drawText(box, Qt::AlignCenter, scene.label);
        }
        if (drawnAsCircle(shown) || (shown.radius > 0 && !shown.outlined)) {
            // A ring around the circle so that a small place is found at once.
            painter.setPen(hairline(m_style.highlightBorder, 1.5));
            painter.setBrush(scene.choropleth ? QBrush(Qt::NoBrush) : QBrush(m_style.highlight));
            painter.drawEllipse(centre, circle + 1.5, circle + 1.5);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(hairline(m_style.highlight, 2));
            painter.drawEllipse(centre, circle * 3.5, circle * 3.5);
        }
        if (withCapital && shown.capital) {
            const QPointF capital = toDevice.map(MapGeometry::drawn(*shown.capital));
            painter.setPen(hairline(m_style.capital, 1.5));
            painter.setBrush(m_style.background);
            painter.drawEllipse(capital, 3.5, 3.5);
            painter.setBrush(m_style.capital);
            painter.drawEllipse(capital, 1.2, 1.2);
        }
    };

    for (const MapPlace *shown : selectedPlaces(scene))
        fillPlace(*shown, shown == place);
    if (!scene.frame.isNull()) {
        painter.setPen(hairline(m_style.frame, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frameBox(toDevice, scene.frame));
    }
    painter.restore();
}

QRegion MapPainter::selectionArea(const QRectF &target, const MapScene &scene, const QFont &font) const
{
    const QTransform toDevice = MapGeometry::transform(scene.region, target);
    const double circle = circleRadius(target);
    // Each box with what a line along its edge reaches beyond it.
    QRegion area;
    const auto add = [&](const QRectF &box) {
        area += box.toAlignedRect().adjusted(-LineReach, -LineReach, LineReach, LineReach);
    };
    const MapPlace *place = m_geometry.map().place(scene.selected);
    for (const MapPlace *shown : selectedPlaces(scene)) {
        if (shown->outlined && !shown->small)
            add(toDevice.mapRect(m_geometry.pathBounds(shown->id)));
        const QPointF centre = toDevice.map(MapGeometry::drawn(shown->centre));
        if (shown->radius > 0 && !shown->outlined)
            add(squareAround(centre, washRadius(*shown, toDevice)));
        if (!shown->outlined && !scene.label.isEmpty()) {
            QFont bold = font;
            bold.setBold(true);
            add(labelBox(QFontMetricsF(bold), scene.label, centre, target, circle));
        }
        if (drawnAsCircle(*shown) || (shown->radius > 0 && !shown->outlined))
            add(squareAround(centre, circle * 3.5 + 1));
        if (shown == place && shown->capital)
            add(squareAround(toDevice.map(MapGeometry::drawn(*shown->capital)), 3.5 + 1));
    }
    if (!scene.frame.isNull())
        add(frameBox(toDevice, scene.frame));
    return area & target.toAlignedRect();
}

QImage MapPainter::locator(const std::shared_ptr<const MapGeometry> &world, qint32 id, const QSize &size)
{
    if (!world || !world->available() || !world->map().place(id) || size.isEmpty())
        return {};
    const LocatorView::View view = LocatorView(world).of(id);
    const MapGeometry &geometry = *view.geometry;
    MapScene scene;
    scene.region = view.region;
    scene.selected = id;
    // Paper is white whatever the screen's palette.
    const MapStyle style = MapStyle::of(QPalette(QColor(Qt::white)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(style.background);
    QPainter painter(&image);
    MapPainter(geometry, style).paint(painter, QRectF(QPointF(0, 0), size), scene);
    painter.setPen(QPen(style.border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}
