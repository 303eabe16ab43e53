#pragma once

#include "core/chart/AxisScale.h"
#include "core/chart/BubblePoints.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

// Any two facts across the world: one bubble per country, placed by the two
// facts, its area by a third, its colour by its region. Hovering shows a
// country's values, a click or Enter chooses it, the arrow keys move from
// bubble to bubble; a region can be hidden.
class BubbleChart : public QWidget
{
    Q_OBJECT

public:
    using NumberText = std::function<QString(double)>;
    struct Axis
    {
        QString title;
        AxisScale::Kind kind = AxisScale::Kind::Linear;
        NumberText text;
    };
    struct Size
    {
        QString title; // empty: every bubble alike
        NumberText text;
    };

    explicit BubbleChart(QWidget *parent = nullptr);

    // `regions` in the legend's order give the colours.
    void setPoints(QList<BubblePoint> points, Axis x, Axis y, Size size, QStringList regions);
    void setHiddenRegions(const QSet<QString> &regions);
    void setSelected(qint32 id);

    const QList<BubblePoint> &points() const { return m_points; }
    QList<BubblePoint> shownPoints() const;
    const QStringList &regions() const { return m_regions; }
    QColor regionColour(const QString &region) const;
    const AxisScale &xScale() const { return m_xScale; }
    const AxisScale &yScale() const { return m_yScale; }
    qint32 selected() const { return m_selected; }
    qint32 hovered() const { return m_hovered; }
    // The country the arrow keys have reached; 0 before the first key.
    qint32 current() const { return m_current; }
    // What hovering shows: the name and the values; empty without a hover.
    QString hoverText() const;
    // Where a shown country's bubble is, in the widget; a null point for none.
    QPointF centreOf(qint32 id) const;
    // Says what is plotted, for the screen reader.
    QString description() const;
    // The chart with its legend, for a picture file.
    QSize pictureSize() const;
    void paintPicture(QPainter &painter, const QSize &size) const;

signals:
    void countryChosen(qint32 id);
    void hoverChanged(qint32 id);
    void currentChanged(qint32 id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Frame
    {
        QRectF plot;
        double maxRadius = 0.0;
    };
    Frame frame(const QRectF &area, const QFontMetricsF &metrics) const;
    QPointF position(const BubblePoint &point, const Frame &frame) const;
    double radius(const BubblePoint &point, const Frame &frame) const;
    bool shown(const BubblePoint &point) const;
    const BubblePoint *find(qint32 id) const;
    qint32 pointAt(const QPointF &at) const;
    // Draws what meets `clip`.
    void paint(QPainter &painter, const QRectF &area, const QRectF &clip) const;
    void paintAxes(QPainter &painter, const Frame &frame, const QRectF &clip) const;
    void paintLegend(QPainter &painter, const QRectF &area) const;
    void paintHover(QPainter &painter) const;
    QString hoverText(const BubblePoint &point) const;
    // Where the hover box of a country is drawn; empty for none.
    QRectF hoverBox(qint32 id) const;
    void moveCurrent(int key);
    void setHovered(qint32 id);

    QList<BubblePoint> m_points;
    Axis m_x;
    Axis m_y;
    Size m_size;
    QStringList m_regions;
    QSet<QString> m_hidden;
    AxisScale m_xScale;
    AxisScale m_yScale;
    double m_largest = 0.0;
    qint32 m_selected = 0;
    qint32 m_hovered = 0;
    qint32 m_current = 0;
};
