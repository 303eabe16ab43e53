/*
 * Reads the ranking, and inside the same database callback the regions and, when asked, the
 * shapes.
 */
#include "core/map/RankingReader.h"

#include "core/data/readers/RegionReader.h"
#include "core/map/ShapeReader.h"

RankingRead readRanking(const QString &databasePath, const clsFieldEl &field, bool withShapes,
                        const QHash<QString, QString> &shownNames)
{
    std::optional<ShapeSet> shapes;
    std::optional<AppError> fault;
    QHash<qint32, QString> regions;
    FieldRanking ranking = FieldRanking::read(
            databasePath, field,
            [&](Database &db) {
                regions = RegionReader::byId(db);
                if (!withShapes)
                    return;
                // A shape failure of type AppError is caught and returned as mapFault, so the
                // ranking and regions still come back; other exception types pass through.
                try {
                    shapes = ShapeReader::read(db);
                } catch (const AppError &error) {
                    fault = error;
                }
            },
            shownNames);
    return {std::move(ranking), std::move(shapes), std::move(fault), std::move(regions)};
}
