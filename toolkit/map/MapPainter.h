#pragma once

#include "toolkit/map/MapGeometry.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QRegion>
#include <QSet>

#include <memory>

class QFont;
class QPainter;
class QPalette;

// What one view of the map shows.
struct MapScene
{
    QRectF region;              // projected, y up
    qint32 selected = 0;        // 0: none
    QString label;              // the selected place's name, written on an ocean
    bool choropleth = false;    // colour the land by `classes`
    QHash<qint32, int> classes; // the class of each country with a value
    QRectF frame;               // a view's region outlined (the inset); null for none
    bool limited = false;       // only `inside` is coloured; the rest is greyed
    QSet<qint32> inside;
};

// The colours of the map, for a light or a dark palette. The classes are a
// sequential scale that reads in colour-blind eyes and in grey (viridis).
struct MapStyle
{
    QColor background, sea, land, border, highlight, highlightBorder, capital, noValue, noValueHatch, frame,
            outside;
    QList<QColor> classes;

    static MapStyle of(const QPalette &palette, int classCount = 5);
    // The scale for `count` classes, lightest for the smallest values on a light palette.
    static QList<QColor> classColours(int count, bool dark);
};

// Paints the map onto any painter: a window, a picture file or a printer.
// Lines keep one device pixel at any scale. Given the part of the target
// that needs painting (`exposed`, in the target's coordinates: a paint
// event's region), it skips every place drawn wholly outside it, so that a
// small repaint costs little; an empty one paints the whole target.
class MapPainter
{
public:
    static constexpr double CircleRadius = 3.5; // logical pixels, for places under a degree across
    // An ocean centred beyond this latitude is named, not washed.
    static constexpr double PolarLatitude = 75;
    // Smaller on a small view (the inset), so that the circles do not cover the land.
    static double circleRadius(const QRectF &target);

    MapPainter(const MapGeometry &geometry, const MapStyle &style) : m_geometry(geometry), m_style(style) {}

    // Sea and land: what changes only with the view's size, region or classes.
    void paintBase(QPainter &painter, const QRectF &target, const MapScene &scene,
                   const QRegion &exposed = QRegion()) const;
    // The selected country, its capital and the inset's frame, over the base.
    void paintSelection(QPainter &painter, const QRectF &target, const MapScene &scene,
                        const QRegion &exposed = QRegion()) const;
    void paint(QPainter &painter, const QRectF &target, const MapScene &scene,
               const QRegion &exposed = QRegion()) const
    {
        paintBase(painter, target, scene, exposed);
        paintSelection(painter, target, scene, exposed);
    }
    // Where paintSelection draws on `target` (an ocean's name in `font`, bold):
    // what a change of the selection, its name or the frame paints again.
    QRegion selectionArea(const QRectF &target, const MapScene &scene, const QFont &font) const;

    // Where the country lies, for paper: its region with it filled and its
    // capital marked, in the light colours, on the map the map window shows
    // it on (centred on a far place, a place across the date line whole);
    // empty when it is not on the map. `world` is the map centred on 0.
    static QImage locator(const std::shared_ptr<const MapGeometry> &world, qint32 id, const QSize &size);

    // True for a place that is drawn as a circle.
    static bool drawnAsCircle(const MapPlace &place);

private:
    QBrush landBrush(qint32 id, const MapScene &scene) const;
    // The places the selection fills: itself, or a group's members.
    QList<const MapPlace *> selectedPlaces(const MapScene &scene) const;

    const MapGeometry &m_geometry;
    MapStyle m_style;
};
