#include "core/data/readers/CountryColumns.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/Database.h"
#include "core/data/engine/Recordset.h"
#include "core/errors/AppError.h"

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
