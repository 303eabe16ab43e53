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
                result.opened = true;
                while (!rs.eof()) {
                    const QString name = countryDisplayName(columnText(rs, QStringLiteral("CountryNameShort")),
                                                            columnText(rs, QStringLiteral("CountryNameLong")));
                    if (!name.isEmpty())
                        result.entries.append({name, rs.fieldValue(QStringLiteral("Id"))});
                    rs.moveNext();
                }
                rs.close();
                db.close();
            },
            [&](const AppError &error) { result.error = error; });
    return result;
}
