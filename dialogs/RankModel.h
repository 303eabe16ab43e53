#pragma once

#include "core/query/FieldRanking.h"

#include <QAbstractTableModel>

// The ranking of one field as a table of rank, country and value. Sorting
// by any column keeps the countries without a value at the end.
class RankModel : public QAbstractTableModel
{
public:
    // The value as the page shows it, then in words as the Factbook writes
    // figures ("1.41 billion people"), where the page's fixed unit does not bind.
    enum Column { RankColumn, CountryColumn, ValueColumn, WordsColumn, ColumnCount };

    RankModel(FieldRanking ranking, QObject *parent = nullptr);

    const RankedCountry &country(int row) const { return m_ranking.countries().at(row); }
    // The ranking in the order shown.
    const FieldRanking &ranking() const { return m_ranking; }
    // Shows another ranking (a region's) in its own order.
    void setRanking(FieldRanking ranking);
    // The value as the page shows it.
    QString valueText(int row) const;
    // The ranked value in words; empty for a country the ranking does not rank.
    QString wordsText(int row) const;
    // The row of the country with this Id, or -1.
    int rowOfId(const QVariant &id) const;
    // A row as the tab-separated line that copying gives.
    QString line(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QString rankText(int row) const;

    FieldRanking m_ranking;
};
