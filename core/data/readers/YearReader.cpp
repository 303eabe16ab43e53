/*
 * Runs one SQL query per call against the year table and hands each result row to a callback that
 * collects it. A TableNotFound error gives an empty result, while any other AppError reaches the
 * caller. Queries are built as text, so a column name goes in through quotedText.
 */
#include "core/data/readers/YearReader.h"

#include "core/data/engine/DataError.h"
#include "core/data/engine/Database.h"

#include <functional>

namespace {

// A missing table reads as no rows.
void readRows(Database &db, const QString &sql, const std::function<void(Recordset &)> &row)
{
    try {
        Recordset rs = db.openRecordset(sql);
        for (; !rs.eof(); rs.moveNext())
            row(rs);
    } catch (const AppError &error) {
        // Only TableNotFound is swallowed. Any other error is rethrown, including one met after
        // some rows were already delivered.
        if (error.number() != DataErrorNumber::TableNotFound)
            throw;
    }
}

QString quotedText(const QString &text)
{
    // Doubling each single quote keeps the name one SQL literal: it's becomes 'it''s'.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace

QString YearReader::createStatement()
{
    using namespace YearSchema;
    // The primary key allows at most one value per country, column and year.
    return QStringLiteral("CREATE TABLE %1 (%2 INTEGER NOT NULL, %3 TEXT NOT NULL, %4 INTEGER NOT NULL, "
                          "%5 DOUBLE NOT NULL, PRIMARY KEY (%2, %3, %4))")
            .arg(Table, Id, Column, Year, Value);
}

QList<YearValue> YearReader::years(Database &db, qint32 id, const QString &column)
{
    using namespace YearSchema;
    QList<YearValue> values;
    readRows(db,
             QStringLiteral("select %1, %2 from %3 where %4 = %5 and %6 = %7 order by %1")
                     .arg(Year, Value, Table, Id, QString::number(id), Column, quotedText(column)),
             [&values](Recordset &rs) {
                 // The year is read as a 64-bit integer and cut to int. The value is read as a
                 // double.
                 values.append({int(rs.fieldValue(0).toLongLong()), rs.fieldValue(1).toDouble()});
             });
    return values;
}

QStringList YearReader::columns(Database &db)
{
    using namespace YearSchema;
    QStringList names;
    readRows(db, QStringLiteral("select distinct %1 from %2 order by %1").arg(Column, Table),
             [&names](Recordset &rs) { names << rs.fieldValue(0).toString(); });
    return names;
}
