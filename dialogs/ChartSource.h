#pragma once

#include "core/data/readers/YearReader.h"
#include "core/query/FieldRanking.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class clsFieldEl;

// What the chart window reads, through the core's readers, and the one way
// its charts and tables write a figure.
struct ChartSource
{
    // The facts that can be plotted, in the template's order.
    QList<std::shared_ptr<clsFieldEl>> fields;
    QSet<QString> currencyFields; // written with a dollar sign
    std::function<FieldRanking(const clsFieldEl &field)> ranking;
    QHash<qint32, QString> regions; // empty for data without regions
    QStringList regionOrder;
    // A country's values of a column over the years, oldest first.
    std::function<QList<YearValue>(qint32 id, const QString &column)> years;
    // The columns given for several years, read when the history is first shown.
    std::function<QStringList()> yearColumns;
    // Every country of the list by name, to add to a history.
    QList<QPair<qint32, QString>> countries;
    // The data's source line ("The World Factbook, 2025 edition").
    QString source;

    // The fact of that name, in any letter case; null for none.
    const clsFieldEl *fieldNamed(const QString &name) const;
    // A value of `field` as the charts write it: "$3.7 trillion".
    QString numberText(double value, const clsFieldEl &field) const;
};
