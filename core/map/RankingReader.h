#pragma once

#include "core/errors/AppError.h"
#include "core/map/CountryShape.h"
#include "core/query/FieldRanking.h"

#include <QHash>
#include <QString>

#include <optional>

// What a Rank window shows: the ranking and, when asked, the shapes to map it.
struct RankingRead
{
    FieldRanking ranking;
    std::optional<ShapeSet> shapes;   // only when asked for and readable
    std::optional<AppError> mapFault; // why the shapes asked for cannot be read
    QHash<qint32, QString> regions;   // each country's region; empty for data without them
};

// Both from one opening of the database at `databasePath`. Throws AppError
// as FieldRanking does; the ranking needs no map, so a fault of the shapes
// is given back in `mapFault` rather than thrown. `shownNames` (by Id in text
// form) list countries under other names than the database's own.
RankingRead readRanking(const QString &databasePath, const clsFieldEl &field, bool withShapes,
                        const QHash<QString, QString> &shownNames = {});
