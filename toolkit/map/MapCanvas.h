#pragma once

#include "toolkit/map/MapPainter.h"

#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// A view of the map, drawn straight into the window: a new selection draws
// again only where the old and the new selected place lie, the places
// wholly elsewhere skipped (a layer of the view's size kept for it would
// hold as much memory as the outlines themselves).
// Hovering names the place under the mouse; a click reports it. A zoomable
// view zooms with the wheel (about the pointer), + and -, pans by dragging
// and with the arrow keys, and 0 brings back the region it was given.
class MapCanvas : public QWidget
{
    Q_OBJECT

public:
    MapCanvas(std::shared_ptr<const MapGeometry> geometry, QWidget *parent = nullptr);

    const MapGeometry &geometry() const { return *m_geometry; }
    const std::shared_ptr<const MapGeometry> &shapes() const { return m_geometry; }
    // The same places drawn on another map (centred elsewhere).
    void setShapes(std::shared_ptr<const MapGeometry> geometry);
    const MapScene &scene() const { return m_scene; }
    // The region to show; it also undoes any zoom and pan.
    void setRegion(const QRectF &region);
    void setZoomable(bool zoomable) { m_zoomable = zoomable; }
    // How far the view is zoomed in from the region it was given (1: not at all).
    double zoom() const { return m_zoom; }
    static constexpr double MostZoom = 64;
    static constexpr double ZoomStep = 1.5;
    void setSelected(qint32 id);
    // The selected place's name, written on an ocean.
    void setLabel(const QString &label);
    // Makes the view a choropleth of `count` classes.
    void setClasses(const QHash<qint32, int> &classes, int count);
    // Greys every place outside `inside`; with `limited` false, none.
    void setInside(bool limited, const QSet<qint32> &inside);
    const MapStyle &style() const { return m_style; }
    void setFrame(const QRectF &frame);
    // A line around the view, for a view that lies over another.
    void setBordered(bool bordered) { m_bordered = bordered; }
    // The text shown on hovering a place; by default none.
    void setDescribe(std::function<QString(qint32)> describe) { m_describe = std::move(describe); }

    // The place under a point of this widget; 0 for none.
    qint32 placeAt(const QPoint &pos) const;
    // Where a place is drawn in this widget (for a circle its centre, for an
    // outline a point inside it); a null point when it is not in view.
    QPoint pointOf(qint32 id) const;
    // Paints the whole view onto any painter, at any size.
    void paintMap(QPainter &painter, const QRectF &target) const;

signals:
    void placeClicked(qint32 id);
    // The region shown changed by a zoom or a pan (projected, y up).
    void viewChanged(const QRectF &shown);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void invalidate();
    // Draws `area` again once this pass of the event loop is over.
    void updateSoon(const QRegion &area);
    // Changes what paintSelection draws, and draws again where it was and where it is.
    template <typename Change>
    void changeSelection(Change change);
    // Draws the focus frame's strips along the edges again.
    void updateFocusFrame();
    // Zooms by `factor` keeping the map point under `anchor` (widget pixels) in place.
    void zoomBy(double factor, const QPointF &anchor);
    // Moves the view by a distance in widget pixels.
    void panBy(const QPointF &pixels);
    void showRegion(const QRectF &region);

    std::shared_ptr<const MapGeometry> m_geometry;
    MapScene m_scene;
    MapStyle m_style;
    bool m_bordered = false;
    int m_classCount = 5;
    qint32 m_hovered = 0;
    QRectF m_given; // the region set from outside, before any zoom or pan
    bool m_zoomable = false;
    double m_zoom = 1;
    std::optional<QPointF> m_pressedAt; // where a left button went down
    bool m_dragging = false;
    std::function<QString(qint32)> m_describe;
    QTimer m_updateSoon;
    QRegion m_dirty; // what m_updateSoon draws again
};
