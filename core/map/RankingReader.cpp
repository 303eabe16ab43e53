#include "core/map/RankingReader.h"

#include "core/map/ShapeReader.h"

RankingRead readRanking(const QString &databasePath, const clsFieldEl &field, bool withShapes,
                        const QHash<QString, QString> &shownNames)
{
    std::optional<ShapeSet> shapes;
    FieldRanking ranking = FieldRanking::read(
            databasePath, field,
            [&](Database &db) {
                if (withShapes)
                    shapes = ShapeReader::read(db);
            },
            shownNames);
    return {std::move(ranking), std::move(shapes)};
}
