#include "core/map/RankingReader.h"

#include "core/map/ShapeReader.h"

RankingRead readRanking(const QString &databasePath, const clsFieldEl &field, bool withShapes)
{
    std::optional<ShapeSet> shapes;
    FieldRanking ranking = FieldRanking::read(databasePath, field, [&](Database &db) {
        if (withShapes)
            shapes = ShapeReader::read(db);
    });
    return {std::move(ranking), std::move(shapes)};
}
