/*
 * Reads one country's edition text from the database and turns it into a source line for exports.
 */
#include "core/DataEdition.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/FieldRanking.h"
#include "core/PlainText.h"

namespace DataEdition {

QString read(const QString &databasePath, qint32 countryId)
{
    try {
        Database db = Database::open(databasePath);
        Recordset rs = db.openRecordset(QStringLiteral("select %1 as Edition from tbl_Country where Id = %2")
                                                .arg(FieldRanking::quotedColumn(QStringLiteral("Data edition")),
                                                     QString::number(countryId)));
        // A missing row for the Id and any AppError alike give an empty text, which sourceLine
        // treats as an unnamed edition.
        if (rs.eof())
            return {};
        // A line of its own: a hostile file could hide more in it.
        return columnText(rs, QStringLiteral("Edition")).simplified().left(300);
    } catch (const AppError &) {
        // Data without an edition are still worth exporting.
        return {};
    }
}

QString sourceLine(const QString &edition)
{
    if (edition.isEmpty())
        return QStringLiteral("Source: The World Factbook (the data do not name their edition)");
    // An edition that does not already begin with the source's title, in any case, gets the title
    // and a comma put in front. One that does is used as it stands.
    if (!edition.startsWith(QStringLiteral("The World Factbook"), Qt::CaseInsensitive))
        return QStringLiteral("Source: The World Factbook, ") + edition;
    return QStringLiteral("Source: ") + edition;
}

} // namespace DataEdition
