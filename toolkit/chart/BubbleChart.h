#pragma once

#include "toolkit/chart/BubblePlot.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

// Any two facts across the world: one bubble per country, placed by the two
// facts, its area by a third, its colour by its region. Hovering shows a
// country's values, a click or Enter chooses it, the arrow keys move from
// bubble to bubble; a region can be hidden. What is plotted and where lies
// in BubblePlot, the drawing in BubblePainter.
class BubbleChart : public QWidget
{
    Q_OBJECT

public:
    using NumberText = BubblePlot::NumberText;
    using Axis = BubblePlot::Axis;
    using Size = BubblePlot::Size;

    explicit BubbleChart(QWidget *parent = nullptr);

    // `regions` in the legend's order give the colours.
    void setPoints(QList<BubblePoint> points, Axis x, Axis y, Size size, QStringList regions);
    void setHiddenRegions(const QSet<QString> &regions);
    void setSelected(qint32 id);

    const QList<BubblePoint> &points() const { return m_plot.points(); }
    QList<BubblePoint> shownPoints() const { return m_plot.shownPoints(); }
    const AxisScale &xScale() const { return m_plot.xScale(); }
    const AxisScale &yScale() const { return m_plot.yScale(); }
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
    BubblePlot::Frame frame() const;
    qint32 pointAt(const QPointF &at) const;
    QRectF hoverBox(qint32 id) const;
    void moveCurrent(int key);
    void setHovered(qint32 id);

    BubblePlot m_plot;
    qint32 m_selected = 0;
    qint32 m_hovered = 0;
    qint32 m_current = 0;
};
