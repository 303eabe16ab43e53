#include "tools/EntityKind.h"

#include "tools/EntityReader.h"

// The checks run in order and the first match wins. The region folder decides first, so
// "oceans/xx.json" is an ocean whatever it holds, and within Government a union name outranks a
// dependency status, which outranks an independence date.
QString EntityKind::of(const QString &relativePath, const QJsonObject &entity)
{
    const QString region = relativePath.section(u'/', 0, 0);
    if (region == u"oceans")
        return QStringLiteral("ocean");
    if (region == u"world")
        return QStringLiteral("aggregate");
    const QJsonObject government = EntityReader::member(entity, QStringLiteral("Government")).toObject();
    if (!EntityReader::member(government, QStringLiteral("Union name")).isUndefined())
        return QStringLiteral("aggregate");
    if (!EntityReader::member(government, QStringLiteral("Dependency status")).isUndefined())
        return QStringLiteral("dependency");
    if (!EntityReader::member(government, QStringLiteral("Independence")).isUndefined())
        return QStringLiteral("sovereign");
    // Governed from a capital of its own without a date of independence (Taiwan).
    if (!EntityReader::textAt(government, {"Government type"}).trimmed().isEmpty()
        && !EntityReader::textAt(government, {"Capital", "name"}).trimmed().isEmpty())
        return QStringLiteral("sovereign");
    return QStringLiteral("other");
}
