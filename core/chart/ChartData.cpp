#include "core/chart/ChartData.h"

#include "core/chart/ChartFields.h"
#include "core/data/Database.h"
#include "core/data/RegionReader.h"
#include "core/template/clsFieldEl.h"

ChartData ChartData::read(const QString &databasePath, const clsItemCol &tabs)
{
    Database db = Database::open(databasePath);
    ChartData data;
    data.fields = ChartFields::numeric(db, tabs, &data.currencyFields);
    data.regions = RegionReader::byId(db);
    // Oceans and the World are no countries: they are never plotted, and
    // need no colour of their own.
    data.regionOrder = RegionReader::names(data.regions);
    data.regionOrder.removeAll(QStringLiteral("Oceans"));
    data.regionOrder.removeAll(QStringLiteral("World"));
    data.columnsWithYears = YearReader::columns(db);
    db.close();
    return data;
}

QList<YearValue> ChartData::years(const QString &databasePath, qint32 id, const QString &column)
{
    Database db = Database::open(databasePath);
    QList<YearValue> values = YearReader::years(db, id, column);
    db.close();
    return values;
}
