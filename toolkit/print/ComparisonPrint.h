#pragma once

#include "core/export/TableExport.h"

#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// A comparison as the Compare window holds it, for paper.
struct PrintedComparison
{
    QString title; // names the countries
    QString edition;
    QStringList names; // the countries, in the columns' order
    QList<ComparedTab> tabs;
};

// A comparison on paper: the title and the source, then each tab's facts as
// a table, the field and a column per country, with each numeric row's
// largest and smallest value marked in words and shaded. More countries
// than fit across a sheet are split into tables of a few countries each,
// one after another; a table that runs on to the next sheet repeats its
// head there. Each sheet's footer is the country page's.
namespace ComparisonPrint {

inline constexpr int MostCountriesAcross = 4;
// A longer value is cut, with a line saying what is left: the window and
// the export have it whole.
inline constexpr qsizetype MostCellCharacters = 600;

// Returns the number of sheets, 0 when the device could not be started.
int print(QPagedPaintDevice &printer, const PrintedComparison &comparison);

} // namespace ComparisonPrint
