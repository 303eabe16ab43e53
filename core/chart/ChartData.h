#pragma once

#include "core/data/YearReader.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class clsFieldEl;
class clsItemCol;

// What the chart window needs of a database besides the rankings of its
// fields, read in one opening: the facts that can be plotted, each
// country's region and which facts have years.
struct ChartData
{
    QList<std::shared_ptr<clsFieldEl>> fields;
    QSet<QString> currencyFields; // the fields that hold money
    QHash<qint32, QString> regions;
    QStringList regionOrder;
    QStringList columnsWithYears;

    // Errors of the database throw AppError.
    static ChartData read(const QString &databasePath, const clsItemCol &tabs);
    // A country's values of a column over the years, oldest first.
    static QList<YearValue> years(const QString &databasePath, qint32 id, const QString &column);
};
