#pragma once

#include "tools/columns/ColumnSpec.h"
#include "tools/factbook/EntityReader.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// One value of a fact in one year, as the year table stores it.
struct StoredYear
{
    qint32 id = 0;
    QString column;
    int year = 0;
    double value = 0.0;
};

// Gathers the values of the facts that the Factbook gives for several years:
// the final edition keys them by year ("Exports 2024", "Exports 2023"), the
// 2015 edition writes them into one text ("$3.722 trillion (2014 est.) ++
// $3.663 trillion (2013 est.)"). A country that gives such a fact for one
// year only keeps that one year.
class FactYears
{
public:
    // The texts of each year of a fact, newest first; a fact without years
    // gives none. In the newer layout the texts are still HTML.
    static QList<QPair<int, QString>> yearTexts(const FactText &fact, bool newerLayout);

    // Reads the years of one entity's fact of a numeric column.
    void add(qint32 id, const ColumnSpec &column, const FactText &fact, bool newerLayout);
    // Keeps the columns that stay in the import and that some country gives
    // for several years, and brings each value into the unit the column was
    // given since: `scaleBefore` holds each column's scale when the values
    // were read.
    void settle(const QHash<QString, double> &scaleBefore, const QList<ColumnSpec> &columns);

    const QList<StoredYear> &values() const { return m_values; }

private:
    QList<StoredYear> m_values;
    QHash<QString, int> m_mostYears; // column -> the most years one country gives
};
