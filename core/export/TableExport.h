#pragma once

#include "core/page/PageContent.h"

#include <QByteArray>
#include <QList>
#include <QString>

class FieldRanking;

// One tab of two countries' pages, for a comparison's export.
struct ComparedTab
{
    QString caption;
    PageContent first;
    PageContent second;
};

// The Rank and Compare windows' tables as CSV (see CsvWriter), each with a
// first record naming what it shows and the source.
namespace TableExport {

// Rank, country, the value as shown, its number and the unit, in the
// ranking's present order. Entities listed unranked (the World, oceans)
// have an empty rank and keep their number. The title names `region`, when
// the ranking is one region's.
QByteArray rankingCsv(const QString &fieldName, const QString &edition, const FieldRanking &ranking,
                      const QString &region = {});

// Tab, group, field, then each country's value as shown and its number,
// then the unit; rows paired by position as the window pairs them.
QByteArray comparisonCsv(const QString &first, const QString &second, const QString &edition,
                         const QList<ComparedTab> &tabs);

} // namespace TableExport
