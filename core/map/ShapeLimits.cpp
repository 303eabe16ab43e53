/*
 * Applies the shape limits: counting an outline's points, telling in translated text why an
 * outline goes beyond them, parsing a stored comma-separated member list into distinct Ids, and
 * thinning a ring to a point budget. Only parseMembers throws; outlineFault reports by returning
 * text.
 */
#include "core/map/ShapeLimits.h"

#include "core/errors/AppError.h"

#include <QCoreApplication>
#include <QSet>

namespace ShapeLimits {

qsizetype pointCount(const GeoPolygons &polygons)
{
    qsizetype points = 0;
    for (const GeoPolygon &polygon : polygons)
        for (const GeoRing &ring : polygon.rings)
            points += ring.size();
    return points;
}

QString outlineFault(const GeoPolygons &polygons)
{
    qsizetype rings = 0;
    for (const GeoPolygon &polygon : polygons)
        rings += polygon.rings.size();
    // Rings are checked first, so an outline over both limits is reported for its rings.
    if (rings > MaxOutlineRings)
        return QCoreApplication::translate("MapFault", "%1 rings, more than the limit of %2")
                .arg(rings)
                .arg(MaxOutlineRings);
    const qsizetype points = pointCount(polygons);
    if (points > MaxOutlinePoints)
        return QCoreApplication::translate("MapFault", "%1 points, more than the limit of %2")
                .arg(points)
                .arg(MaxOutlinePoints);
    return {};
}

QList<qint32> parseMembers(const QString &list)
{
    const auto refuse = [](const QString &why) {
        return AppError(ErrorNumber::InvalidArgument,
                        QCoreApplication::translate("MapFault", "The member list is damaged: %1").arg(why));
    };
    // Checked before splitting, so an overlong list is refused without building its entries.
    if (list.size() > MaxMemberListLength)
        throw refuse(QCoreApplication::translate("MapFault", "%1 characters, more than the limit of %2")
                             .arg(list.size())
                             .arg(MaxMemberListLength));
    QList<qint32> members;
    QSet<qint32> seen;
    for (QStringView entry : QStringView(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        // An entry of blanks, like the middle of "12, ,40", survives the split but is skipped
        // here.
        if (entry.isEmpty())
            continue;
        bool ok = false;
        const qint32 id = entry.toInt(&ok);
        if (!ok)
            throw refuse(
                    QCoreApplication::translate("MapFault", "“%1” is not an Id").arg(entry.left(20).toString()));
        // Repeats are dropped before the limit check, so only distinct Ids count; the 1001st
        // distinct one is refused.
        if (seen.contains(id))
            continue;
        if (members.size() == MaxMembers)
            throw refuse(QCoreApplication::translate("MapFault", "more than %1 members").arg(MaxMembers));
        seen.insert(id);
        members.append(id);
    }
    return members;
}

GeoRing thinned(const GeoRing &ring, qsizetype most)
{
    if (ring.size() <= most || most < 3)
        return ring;
    GeoRing kept;
    // For 10 points and a bound of 4, the kept indices are 0, 2, 5 and 7, from i * 10 / 4 rounded
    // down.
    kept.reserve(most);
    // Evenly spaced by index, the first point always among them.
    for (qsizetype i = 0; i < most; ++i)
        kept.append(ring[i * ring.size() / most]);
    return kept;
}

} // namespace ShapeLimits
