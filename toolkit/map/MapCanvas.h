#pragma once

#include "toolkit/map/MapPainter.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// A view of the map. The land is drawn once into a layer of the view's
// size; a new selection only draws the selected country over that layer.
// Hovering names the place under the mouse; a click reports it.
class MapCanvas : public QWidget
{
    Q_OBJECT

public:
    MapCanvas(std::shared_ptr<const MapGeometry> geometry, QWidget *parent = nullptr);

    const MapGeometry &geometry() const { return *m_geometry; }
    const MapScene &scene() const { return m_scene; }
    void setRegion(const QRectF &region);
    void setSelected(qint32 id);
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void invalidate();
    void updateSoon();

    std::shared_ptr<const MapGeometry> m_geometry;
    MapScene m_scene;
    MapStyle m_style;
    QPixmap m_base;
    bool m_baseValid = false;
    bool m_bordered = false;
    int m_classCount = 5;
    qint32 m_hovered = 0;
    std::function<QString(qint32)> m_describe;
    QTimer m_updateSoon;
};
