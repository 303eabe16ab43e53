#pragma once

#include <QJsonObject>
#include <QString>

// What an entity is, told from the Factbook's own data: its region folder
// ("oceans", "world"), a union's name (the European Union), a dependency
// status, a date of independence, or a government with a capital of its own.
class EntityKind
{
public:
    // One of the names in EntityKindName (core/CountrySchema.h).
    static QString of(const QString &relativePath, const QJsonObject &entity);
};
