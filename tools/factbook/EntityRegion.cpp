/*
 * Maps an entity's first folder to a readable region name, from a fixed table of the Factbook's
 * folders or, for any other folder, from the folder's own words.
 */
#include "tools/factbook/EntityRegion.h"

#include <QHash>

QString EntityRegion::of(const QString &relativePath)
{
    static const QHash<QString, QString> names{
            {QStringLiteral("africa"), QStringLiteral("Africa")},
            {QStringLiteral("antarctica"), QStringLiteral("Antarctica")},
            {QStringLiteral("australia-oceania"), QStringLiteral("Australia and Oceania")},
            {QStringLiteral("central-america-n-caribbean"), QStringLiteral("Central America and the Caribbean")},
            {QStringLiteral("central-asia"), QStringLiteral("Central Asia")},
            {QStringLiteral("east-n-southeast-asia"), QStringLiteral("East and Southeast Asia")},
            {QStringLiteral("europe"), QStringLiteral("Europe")},
            {QStringLiteral("middle-east"), QStringLiteral("Middle East")},
            {QStringLiteral("north-america"), QStringLiteral("North America")},
            {QStringLiteral("south-america"), QStringLiteral("South America")},
            {QStringLiteral("south-asia"), QStringLiteral("South Asia")},
            {QStringLiteral("oceans"), QStringLiteral("Oceans")},
            {QStringLiteral("world"), QStringLiteral("World")}};
    const qsizetype slash = relativePath.indexOf(u'/');
    // No slash, or a slash at the start, means there is no folder, and the result is empty.
    if (slash <= 0)
        return {};
    // Lower-cased so "Europe/..." finds "europe" in the table.
    const QString folder = relativePath.left(slash).toLower();
    if (const auto known = names.constFind(folder); known != names.cend())
        return *known;
    // "north-n-south" reads "North and south".
    QString words = folder;
    // "-n-" is replaced before single hyphens, or it would become " n ": "north-n-south_x" gives
    // "north and south x", then "North and south x".
    words.replace(QStringLiteral("-n-"), QStringLiteral(" and ")).replace(u'-', u' ').replace(u'_', u' ');
    words = words.simplified();
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words;
}
