#include "core/map/RankingReader.h"

#include "core/data/RegionReader.h"
#include "core/map/ShapeReader.h"

RankingRead readRanking(const QString &databasePath, const clsFieldEl &field, bool withShapes)
{
    std::optional<ShapeSet> shapes;
    QHash<qint32, QString> regions;
    FieldRanking ranking = FieldRanking::read(databasePath, field, [&](Database &db) {
        if (withShapes)
            shapes = ShapeReader::read(db);
        regions = RegionReader::byId(db);
    });
    return {std::move(ranking), std::move(shapes), std::move(regions)};
}
