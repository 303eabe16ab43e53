/*
 * Reads the country list from one opening of the database. The list query runs first, and its rows
 * become display names paired with Ids. The reader-language names are then read from the same
 * Database before it is closed. trapErrors catches an error from any step and stores it in the
 * result, so entries appended before a failure are kept.
 */
#include "core/data/readers/CountryListReader.h"

#include "core/data/CountryName.h"
#include "core/data/CountrySchema.h"
#include "core/data/engine/Database.h"
#include "core/data/engine/PlainText.h"
#include "core/data/engine/Recordset.h"
#include "core/errors/ErrorTrap.h"

namespace {

const QString ListQuery =
        QStringLiteral("select %1, %2, %3 from %4 order by %2")
                .arg(CountrySchema::Id, CountrySchema::ShortName, CountrySchema::LongName, CountrySchema::Table);

} // namespace

const QString &countryListQuery()
{
    return ListQuery;
}

CountryListRead readCountryList(const QString &databasePath, const QStringList &languages)
{
    CountryListRead result;
    trapErrors(
            [&] {
                Database db = Database::open(databasePath);
                Recordset rs = db.openRecordset(ListQuery);
                // Set as soon as the query opens and before any row is read: if a row fails later,
                // opened is still true, and the caller replaces its old list with the partial one.
                result.opened = true;
                // The columns are looked up by name once, not on every row.
                const int idColumn = rs.fieldIndex(CountrySchema::Id);
                const int shortColumn = rs.fieldIndex(CountrySchema::ShortName);
                const int longColumn = rs.fieldIndex(CountrySchema::LongName);
                while (!rs.eof()) {
                    const QString name =
                            countryDisplayName(columnText(rs, shortColumn), columnText(rs, longColumn));
                    if (!name.isEmpty())
                        result.entries.append({name, rs.fieldValue(idColumn)});
                    rs.moveNext();
                }
                rs.close();
                // One opening of the file, and one reading of its schema.
                result.readerNames = ReaderNames();
                if (!languages.isEmpty())
                    result.readerNames = readReaderNames(db, languages);
                db.close();
            },
            [&](const AppError &error) { result.error = error; });
    return result;
}
