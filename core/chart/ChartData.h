#pragma once

#include "core/data/readers/YearReader.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class FieldRanking;
class clsFieldEl;
class clsItemCol;

// What the chart window needs of a database besides the rankings of its
// fields, read in one opening: the facts that can be plotted and each
// country's region; which facts have years, and their values, are read
// when the history is shown.
struct ChartData
{
    QList<std::shared_ptr<clsFieldEl>> fields;
    QSet<QString> currencyFields; // the fields that hold money
    QHash<qint32, QString> regions;
    QStringList regionOrder;

    // Errors of the database throw AppError.
    static ChartData read(const QString &databasePath, const clsItemCol &tabs);
    // The ranking of a field, as Rank makes it, countries under the names
    // of `shownNames` (by Id in text form) where it has them.
    static FieldRanking ranking(const QString &databasePath, const clsFieldEl &field,
                                const QHash<QString, QString> &shownNames = {});
    // The columns given for several years.
    static QStringList yearColumns(const QString &databasePath);
    // A country's values of a column over the years, oldest first.
    static QList<YearValue> years(const QString &databasePath, qint32 id, const QString &column);
};
