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

void MapPainter::paintBase(QPainter &painter, const QRectF &target, const MapScene &scene) const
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
    QList<const MapPlace *> shown;
    for (const MapPlace &place : map.places())
        if (place.outlined && !place.small && m_geometry.pathBounds(place.id).intersects(visible))
            shown.append(&place);
    // The land filled without smoothing, then the borders smoothed over its
    // edges: the same picture for about half the work.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // Each path is made for its fill and again for its border: kept for
    // both, the paths of a whole view would all be held at once.
    for (const MapPlace *place : std::as_const(shown)) {
        const QPainterPath path = m_geometry.path(place->id, scale);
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
        painter.drawPath(m_geometry.path(place->id, scale));
    painter.setTransform(outer);

    // Places too small to see are circles of a fixed size at any zoom.
    for (const MapPlace &place : map.places()) {
        if (!drawnAsCircle(place))
            continue;
        QBrush brush = landBrush(place.id, scene);
        if (!scene.choropleth && !place.outlined)
            brush = m_style.land;
        painter.setBrush(brush);
        painter.setPen(hairline(scene.choropleth && brush.color() == m_style.noValue ? m_style.noValueHatch
                                                                                     : m_style.border));
        painter.drawEllipse(toDevice.map(MapGeometry::drawn(place.centre)), circleRadius(target),
                            circleRadius(target));
    }
    painter.restore();
}

void MapPainter::paintSelection(QPainter &painter, const QRectF &target, const MapScene &scene) const
{
    const MapPlace *place = m_geometry.map().place(scene.selected);
    const QTransform toDevice = MapGeometry::transform(scene.region, target);
    painter.save();
    const QTransform outer = painter.transform();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(target, Qt::IntersectClip);

    auto fillPlace = [&](const MapPlace &shown, bool withCapital) {
        if (shown.outlined && !shown.small) {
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
            // Around a pole the projection stretches the centre into a line
            // and a disc says nothing of where the sea is: the name alone.
            const bool polar = std::abs(EqualEarth::inverse(shown.centre).y()) > PolarLatitude;
            const double radius = polar ? 0.0 : toDevice.m11() * shown.radius;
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
                if (!land.outlined || land.small || !m_geometry.pathBounds(land.id).intersects(reached))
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
            const QFontMetricsF metrics(font);
            QRectF box(QPointF(0, 0), QSizeF(metrics.horizontalAdvance(scene.label) + 8, metrics.height() + 4));
            // Above its mark and the ring around it.
            box.moveCenter(centre - QPointF(0, circleRadius(target) * 3.5 + metrics.height()));
            // Kept inside the view: an ocean at the pole lies on the map's edge.
            box.moveLeft(std::clamp(box.left(), target.left() + 2,
                                    std::max(target.left() + 2, target.right() - box.width() - 2)));
            box.moveTop(std::clamp(box.top(), target.top() + 2,
                                   std::max(target.top() + 2, target.bottom() - box.height() - 2)));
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
            const double circle = circleRadius(target);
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

    if (place) {
        if (place->kind == CountryShape::Kind::Members) {
            for (qint32 member : place->members)
                if (const MapPlace *shown = m_geometry.map().place(member))
                    fillPlace(*shown, false);
        } else if (place->kind != CountryShape::Kind::World) {
            fillPlace(*place, true);
        }
    }
    if (!scene.frame.isNull()) {
        painter.setPen(hairline(m_style.frame, 1.5));
        painter.setBrush(Qt::NoBrush);
        QRectF frame = toDevice.mapRect(MapGeometry::drawn(scene.frame));
        // However small the view, its frame stays visible.
        if (frame.width() < 6 || frame.height() < 6)
            frame = QRectF(frame.center() - QPointF(3, 3), QSizeF(6, 6));
        painter.drawRect(frame);
    }
    painter.restore();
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
