/*
 * Reads the edition text a database records and turns it into the source line of exported pages.
 * read catches every AppError and gives empty text instead, and sourceLine only works on the text
 * that read returns.
 */
#include "core/data/readers/DataEdition.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/Database.h"
#include "core/data/engine/PlainText.h"
#include "core/data/engine/SqliteStatement.h"
#include "core/errors/AppError.h"

namespace DataEdition {

QString read(const QString &databasePath)
{
    try {
        Database db = Database::open(databasePath);
        const QString column = Sqlite::quotedColumn(CountrySchema::Edition);
        // Only the first row with a non-empty value is read; the alias gives columnText a fixed
        // name to look up, however the stored column is spelled.
        Recordset rs = db.openRecordset(QStringLiteral("select %1 as Edition from %2 where %1 <> '' limit 1")
                                                .arg(column, CountrySchema::Table));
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
    // A text that does not begin with the title, such as "2015 edition", becomes "Source: The
    // World Factbook, 2015 edition"; a text that already begins with it, in any letter case, is
    // used whole.
    if (!edition.startsWith(QStringLiteral("The World Factbook"), Qt::CaseInsensitive))
        return QStringLiteral("Source: The World Factbook, ") + edition;
    return QStringLiteral("Source: ") + edition;
}

} // namespace DataEdition
