/*
 * Reads every country's display name and Id in the query's order, and reports a failure in the
 * returned result instead of throwing it.
 */
#include "core/CountryListReader.h"

#include "core/CountryName.h"
#include "core/Database.h"
#include "core/ErrorTrap.h"
#include "core/PlainText.h"
#include "core/Recordset.h"

namespace {

const QString ListQuery =
        QStringLiteral("select Id, CountryNameShort, CountryNameLong from tbl_Country order by CountryNameShort");

} // namespace

CountryListRead readCountryList(const QString &databasePath)
{
    CountryListRead result;
    trapErrors(
            [&] {
                Database db = Database::open(databasePath);
                Recordset rs = db.openRecordset(ListQuery);
                // This is set only after both the file and the query open. An error with opened
                // still false therefore came from opening, and one with it true came while reading
                // rows.
                result.opened = true;
                // The columns are looked up by name once, not on every row.
                const int idColumn = rs.fieldIndex(QStringLiteral("Id"));
                const int shortColumn = rs.fieldIndex(QStringLiteral("CountryNameShort"));
                const int longColumn = rs.fieldIndex(QStringLiteral("CountryNameLong"));
                while (!rs.eof()) {
                    const QString name =
                            countryDisplayName(columnText(rs, shortColumn), columnText(rs, longColumn));
                    // Rows whose display name comes out empty are left out, so there may be fewer
                    // entries than rows.
                    if (!name.isEmpty())
                        result.entries.append({name, rs.fieldValue(idColumn)});
                    rs.moveNext();
                }
                rs.close();
                db.close();
            },
            [&](const AppError &error) { result.error = error; });
    return result;
}
