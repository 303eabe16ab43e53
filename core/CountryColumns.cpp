#include "core/CountryColumns.h"

#include "core/AppError.h"
#include "core/CountrySchema.h"
#include "core/Database.h"
#include "core/Recordset.h"

bool countryTableHasColumn(Database &db, const QString &column)
{
    // No row is read: only the names of the columns.
    Recordset rs = db.openRecordset(QStringLiteral("select * from %1 where 1 = 0").arg(CountrySchema::Table));
    try {
        rs.fieldIndex(column);
        return true;
    } catch (const AppError &) {
        return false;
    }
}
