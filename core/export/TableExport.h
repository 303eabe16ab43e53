#pragma once

#include "core/page/PageContent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class FieldRanking;

// One tab of the compared countries' pages, for a comparison's export.
struct ComparedTab
{
    QString caption;
    QList<PageContent> pages; // in the order of the countries' names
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
QByteArray comparisonCsv(const QStringList &names, const QString &edition, const QList<ComparedTab> &tabs);

// "A compared with B", "A compared with B, C and D".
QString comparisonTitle(const QStringList &names);

} // namespace TableExport
