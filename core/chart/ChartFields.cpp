/*
 * Lists the template's numeric fields by walking every tab's field tree depth first. Each field's
 * column type is looked up in an empty select of the country table, numbers are kept, and each
 * column is taken once.
 */
#include "core/chart/ChartFields.h"

#include "core/data/CountrySchema.h"
#include "core/data/DaoType.h"
#include "core/data/engine/Database.h"
#include "core/template/clsFieldCol.h"
#include "core/template/clsItemCol.h"

#include <QSet>

namespace {

void collect(const clsFieldCol &fields, const Recordset &rs, QSet<QString> &seen,
             QList<std::shared_ptr<clsFieldEl>> &numeric, QSet<QString> *currency)
{
    for (qint16 i = 1; i <= fields.Count(); ++i) {
        const std::shared_ptr<clsFieldEl> field = fields.Item(i);
        const QString key = field->Name.toLower();
        // Names compare without case, so a column listed under two tabs is kept once, at its first
        // place.
        if (!field->Name.isEmpty() && !seen.contains(key)) {
            try {
                // fieldIndex throws for a name the table lacks, and the catch below skips that
                // name.
                const int type = rs.fieldType(rs.fieldIndex(field->Name));
                if (DaoType::isNumber(type)) {
                    numeric.append(field);
                    if (currency && type == DaoType::Currency)
                        currency->insert(field->Name);
                    seen.insert(key);
                }
            } catch (const AppError &) {
                // A group heading or a name the table lacks: nothing to plot.
            }
        }
        // Subfields are walked even when their parent is skipped.
        collect(*field->Fields(), rs, seen, numeric, currency);
    }
}

} // namespace

QList<std::shared_ptr<clsFieldEl>> ChartFields::numeric(Database &db, const clsItemCol &tabs,
                                                        QSet<QString> *currency)
{
    // The false condition returns no row but still describes every column.
    Recordset rs = db.openRecordset(QStringLiteral("select * from %1 where 1 = 0").arg(CountrySchema::Table));
    QList<std::shared_ptr<clsFieldEl>> numeric;
    QSet<QString> seen;
    for (qint16 t = 1; t <= tabs.Count(); ++t)
        collect(*tabs.Item(t)->Fields(), rs, seen, numeric, currency);
    return numeric;
}
