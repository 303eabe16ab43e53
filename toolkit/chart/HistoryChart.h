#pragma once

#include "core/data/readers/YearReader.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// A fact over the years: one line per country, each point labelled with
// its value, each country in its own colour.
class HistoryChart : public QWidget
{
    Q_OBJECT

public:
    using NumberText = std::function<QString(double)>;
    struct Series
    {
        qint32 id = 0;
        QString name;
        QList<YearValue> values; // oldest first
    };

    explicit HistoryChart(QWidget *parent = nullptr);

    // `notice` is shown instead of lines when no series has a value.
    void setSeries(QString title, QList<Series> series, NumberText text, QString notice);
    const QList<Series> &series() const { return m_series; }
    const QString &notice() const { return m_notice; }
    // Where a series' point of a year is drawn, in the widget; null for none.
    QPointF pointOf(qint32 id, int year) const;
    QString description() const;
    QSize pictureSize() const;
    void paintPicture(QPainter &painter, const QSize &size) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Frame
    {
        QRectF plot;
        int firstYear = 0;
        int lastYear = 0;
        double lower = 0.0;
        double upper = 1.0;
        QList<double> ticks;
    };
    Frame frame(const QRectF &area, const QFontMetricsF &metrics) const;
    QPointF place(const Frame &frame, int year, double value) const;
    void paint(QPainter &painter, const QRectF &area) const;
    void paintAxes(QPainter &painter, const Frame &frame) const;
    void paintLines(QPainter &painter, const Frame &frame, const QRectF &area) const;
    void paintLegend(QPainter &painter, const QRectF &area) const;

    QString m_title;
    QList<Series> m_series;
    NumberText m_text;
    QString m_notice;
};
