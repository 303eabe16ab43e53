/*
 * Builds the SQL for the importer's two figure tables and reads them back: tbl_Field describes
 * each column of figures, and tbl_Figure holds one number per country and column. Every reader
 * returns nothing for a Jet file and goes through readRows, which treats a missing table as no
 * rows, so a database made without figures reads as empty while other errors still throw. Column
 * names are matched case-folded and reported as the caller spelled them.
 */
#include "core/data/readers/FigureReader.h"

#include "core/data/CountrySchema.h"
#include "core/data/engine/DataError.h"
#include "core/data/engine/Database.h"

#include <functional>

namespace {

// Makes an SQL string literal by doubling each single quote: O'Brien becomes 'O''Brien'.
QString quotedText(const QString &text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// A missing table reads as no rows.
bool readRows(Database &db, const QString &sql, const std::function<void(Recordset &)> &row)
{
    try {
        Recordset rs = db.openRecordset(sql);
        for (; !rs.eof(); rs.moveNext())
            row(rs);
        // Returns true only when the query opened; hasFigures depends on this, reading false as a
        // missing table.
        return true;
    } catch (const AppError &error) {
        if (error.number() != DataErrorNumber::TableNotFound)
            throw;
    }
    return false;
}

} // namespace

QString FigureReader::createFieldStatement()
{
    using namespace FieldSchema;
    return QStringLiteral("CREATE TABLE %1 (%2 TEXT NOT NULL PRIMARY KEY, %3 TEXT NOT NULL, %4 TEXT NOT NULL, "
                          "%5 TEXT NOT NULL, %6 INTEGER NOT NULL)")
            .arg(Table, Field, Source, Unit, Prefix, ScaleWords);
}

QString FigureReader::createFigureStatement()
{
    using namespace FigureSchema;
    return QStringLiteral("CREATE TABLE %1 (%2 TEXT NOT NULL, %3 INTEGER NOT NULL, %4 DOUBLE NOT NULL, "
                          "PRIMARY KEY (%2, %3)) WITHOUT ROWID")
            .arg(Table, Field, Id, Value);
}

bool FigureReader::hasFigures(Database &db)
{
    if (db.isJet())
        return false;
    // "where 0" selects no row, so this only tests whether tbl_Figure exists.
    return readRows(db, QStringLiteral("select 1 from %1 where 0").arg(FigureSchema::Table), [](Recordset &) {});
}

QHash<QString, double> FigureReader::ofCountry(Database &db, qint32 id, const QStringList &columns)
{
    using namespace FigureSchema;
    QHash<QString, double> figures;
    if (columns.isEmpty() || db.isJet())
        return figures;
    QStringList names;
    QHash<QString, QString> asGiven;
    for (const QString &column : columns) {
        names << quotedText(column);
        // Each row's name is folded and looked up here so that the result uses the caller's own
        // spelling; of two given names that differ only in case, the last one wins.
        asGiven.insert(column.toCaseFolded(), column);
    }
    readRows(db,
             QStringLiteral("select %1, %2 from %3 where %1 in (%4) and %5 = %6")
                     .arg(Field, Value, Table, names.join(u','), Id, QString::number(id)),
             [&](Recordset &rs) {
                 figures.insert(asGiven.value(rs.fieldValue(0).toString().toCaseFolded()),
                                rs.fieldValue(1).toDouble());
             });
    return figures;
}

QHash<QString, QString> FigureReader::unitsOf(Database &db, const QStringList &columns)
{
    using namespace FieldSchema;
    QHash<QString, QString> units;
    if (columns.isEmpty() || db.isJet())
        return units;
    QStringList names;
    QHash<QString, QString> asGiven;
    for (const QString &column : columns) {
        names << quotedText(column);
        asGiven.insert(column.toCaseFolded(), column);
    }
    readRows(db,
             QStringLiteral("select %1, %2, %3 from %4 where %1 in (%5)")
                     .arg(Field, Unit, Prefix, Table, names.join(u',')),
             [&](Recordset &rs) {
                 const QString unit = rs.fieldValue(1).toString();
                 units.insert(asGiven.value(rs.fieldValue(0).toString().toCaseFolded()),
                              unit.isEmpty() ? rs.fieldValue(2).toString() : unit);
             });
    return units;
}

std::optional<FigureField> FigureReader::field(Database &db, const QString &column)
{
    using namespace FieldSchema;
    std::optional<FigureField> found;
    if (db.isJet())
        return found;
    readRows(db,
             QStringLiteral("select %1, %2, %3, %4 from %5 where %6 = %7")
                     .arg(Source, Unit, Prefix, ScaleWords, Table, Field, quotedText(column)),
             [&found](Recordset &rs) {
                 // If several rows match, the last one read is kept; ScaleWords is stored as an
                 // integer, and any non-zero value reads as true.
                 found = FigureField{rs.fieldValue(0).toString(), rs.fieldValue(1).toString(),
                                     rs.fieldValue(2).toString(), rs.fieldValue(3).toLongLong() != 0};
             });
    return found;
}

QString FigureReader::figureOfRow(const QString &column)
{
    using namespace FigureSchema;
    // A correlated subquery that names tbl_Country's Id, so it only works inside a query over
    // tbl_Country. For "Area" it gives (select Value from tbl_Figure where Field = 'Area' and
    // tbl_Figure.Id = tbl_Country.Id), which is Null where no figure matches.
    return QStringLiteral("(select %1 from %2 where %3 = %4 and %2.%5 = %6.%7)")
            .arg(Value, Table, Field, quotedText(column), Id, CountrySchema::Table, CountrySchema::Id);
}
