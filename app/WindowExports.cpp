/*
 * Saves the Rank and Compare windows' tables as CSV files through a FileExport save dialog. Each
 * export hands the dialog a callback that builds the CSV text, and offers only the CSV format. The
 * ranking export reads the data's edition before the dialog opens. The comparison export reads
 * both countries' pages, tab by tab, inside its callback.
 */
#include "app/WindowExports.h"

#include "app/Globals.h"
#include "core/data/DataEdition.h"
#include "core/export/TableExport.h"
#include "core/query/FieldRanking.h"
#include "toolkit/FileExport.h"
#include "toolkit/WaitCursor.h"

#include <QCoreApplication>

namespace WindowExports {

void exportRanking(QWidget *parent, Platform &platform, const Globals &globals, const QString &fieldName,
                   const FieldRanking &ranking, qint32 countryId)
{
    // The edition comes from the given country's row in the database at the globals' path and goes
    // into the CSV beside the ranking.
    const QString edition = DataEdition::read(globals.DatabasePath(), countryId);
    FileExport(parent, platform)
            .save(QCoreApplication::translate("WindowExports", "Export Ranking"),
                  QCoreApplication::translate("WindowExports", "Rank by %1").arg(fieldName.trimmed()),
                  {FileExport::Csv}, [&](int) { return TableExport::rankingCsv(fieldName, edition, ranking); });
}

void exportComparison(QWidget *parent, Platform &platform, const Globals &globals, const Country &first,
                      const Country &second, const QStringList &captions, int tabCount, const clsItemCol &tabs)
{
    FileExport(parent, platform)
            .save(QCoreApplication::translate("WindowExports", "Export Comparison"),
                  QCoreApplication::translate("WindowExports", "%1 and %2").arg(first.name, second.name),
                  {FileExport::Csv}, [&](int) {
                      // The hourglass stays up while every tab of both pages is read and the CSV
                      // is built.
                      WaitCursor hourglass;
                      const PageSource source{globals.AppFolder(), globals.DatabasePath()};
                      QList<ComparedTab> compared;
                      // Tabs are numbered from 1, so each tab's caption is at index tab - 1; for
                      // example, three captions read tabs 1, 2 and 3 of each country.
                      for (int tab = 1; tab <= captions.size(); ++tab)
                          compared.append({captions.at(tab - 1),
                                           readPageContent(source, first.id, tab, tabCount, tabs),
                                           readPageContent(source, second.id, tab, tabCount, tabs)});
                      // Only the first country's row names the edition written for the whole
                      // comparison.
                      return TableExport::comparisonCsv(first.name, second.name,
                                                        DataEdition::read(source.databasePath, first.id),
                                                        compared);
                  });
}

} // namespace WindowExports
