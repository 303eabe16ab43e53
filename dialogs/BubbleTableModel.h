#pragma once

#include "core/chart/BubblePoints.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <optional>

// The bubble chart's values as a table: country, region and the plotted
// facts, one row per shown bubble. A figure is written in words only when a
// row is shown (a view asks for the rows in sight), so that a table of every
// country costs no more than the rows on screen.
class BubbleTableModel : public QAbstractTableModel
{
public:
    using NumberText = std::function<QString(double)>;
    static constexpr int NameColumn = 0;
    static constexpr int FirstValueColumn = 2;

    using QAbstractTableModel::QAbstractTableModel;

    // `texts` write the across, up and (where given) size values.
    void setPoints(QList<BubblePoint> points, QStringList headers, QList<NumberText> texts);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The display text; Qt::UserRole gives a value's number, or the
    // country's Id in the name column.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::optional<double> value(const BubblePoint &point, int column) const;

    QList<BubblePoint> m_points;
    QStringList m_headers;
    QList<NumberText> m_texts;
    mutable QList<QStringList> m_written; // a row's figures once shown
};
