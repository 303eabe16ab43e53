/*
 * Classifies an entity from its region folder and then from members of its "Government" category,
 * in a fixed priority: union name over dependency status over independence over a government type
 * with a named capital, with "Other" as the last case.
 */
#include "tools/factbook/EntityKind.h"

#include "core/data/CountrySchema.h"
#include "tools/factbook/EntityReader.h"

QString EntityKind::of(const QString &relativePath, const QJsonObject &entity)
{
    // The first path segment: "oceans/xx.json" gives "oceans".
    const QString region = relativePath.section(u'/', 0, 0);
    if (region == u"oceans")
        return EntityKindName::Ocean;
    if (region == u"world")
        return EntityKindName::Aggregate;
    // member() tolerates case and spacing; a missing "Government" gives an empty object, so every
    // later check fails and the result is Other.
    const QJsonObject government = EntityReader::member(entity, QStringLiteral("Government")).toObject();
    if (!EntityReader::member(government, QStringLiteral("Union name")).isUndefined())
        return EntityKindName::Aggregate;
    if (!EntityReader::member(government, QStringLiteral("Dependency status")).isUndefined())
        return EntityKindName::Dependency;
    if (!EntityReader::member(government, QStringLiteral("Independence")).isUndefined())
        return EntityKindName::Sovereign;
    // Governed from a capital of its own without a date of independence (Taiwan).
    if (!EntityReader::textAt(government, {"Government type"}).trimmed().isEmpty()
        && !EntityReader::textAt(government, {"Capital", "name"}).trimmed().isEmpty())
        return EntityKindName::Sovereign;
    return EntityKindName::Other;
}
