#pragma once

#include "tools/columns/ColumnSpec.h"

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

// Gathers the figures of the facts that the Factbook gives for several
// years (ValueConverter::yearTexts), in the unit of their column, for the
// table of years. A country that gives such a fact for one year only keeps
// that one year.
class FactYears
{
public:
    // Reads the years of one entity's fact in a column of figures.
    void add(qint32 id, const ColumnSpec &column, const QList<QPair<int, QString>> &yearTexts, bool html);
    // Keeps the columns that some country gives for several years.
    void settle();

    const QList<StoredYear> &values() const { return m_values; }

private:
    QList<StoredYear> m_values;
    QHash<QString, int> m_mostYears; // column -> the most years one country gives
};
