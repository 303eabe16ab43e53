#include "core/chart/ChartData.h"

#include "core/chart/ChartFields.h"
#include "core/data/engine/Database.h"
#include "core/data/readers/RegionReader.h"
#include "core/query/FieldRanking.h"
#include "core/template/clsFieldEl.h"

namespace {

// The chart's reads pass once over the country table: a small page cache
// keeps the engine from holding every page it read until the database
// closes (about a megabyte of the final edition).
Database openForOnePass(const QString &databasePath)
{
    Database db = Database::open(databasePath);
    db.openRecordset(QStringLiteral("pragma cache_size = -128"));
    return db;
}

} // namespace

ChartData ChartData::read(const QString &databasePath, const clsItemCol &tabs)
{
    Database db = openForOnePass(databasePath);
    ChartData data;
    data.fields = ChartFields::numeric(db, tabs, &data.currencyFields);
    data.regions = RegionReader::byId(db);
    // Oceans and the World are no countries: they are never plotted, and
    // need no colour of their own.
    data.regionOrder = RegionReader::names(data.regions);
    data.regionOrder.removeAll(QStringLiteral("Oceans"));
    data.regionOrder.removeAll(QStringLiteral("World"));
    db.close();
    return data;
}

QStringList ChartData::yearColumns(const QString &databasePath)
{
    Database db = openForOnePass(databasePath);
    QStringList columns = YearReader::columns(db);
    db.close();
    return columns;
}

QList<YearValue> ChartData::years(const QString &databasePath, qint32 id, const QString &column)
{
    Database db = openForOnePass(databasePath);
    QList<YearValue> values = YearReader::years(db, id, column);
    db.close();
    return values;
}

FieldRanking ChartData::ranking(const QString &databasePath, const clsFieldEl &field,
                                const QHash<QString, QString> &shownNames)
{
    Database db = openForOnePass(databasePath);
    FieldRanking ranking(db, field, shownNames);
    db.close();
    return ranking;
}
