/*
 * Joins the rankings of two axes, and optionally a size field, by country Id. Each country ranked
 * on x that also has a ranked y value becomes a point, in x's ranking order, with its region and,
 * where known, its size.
 */
#include "core/chart/BubblePoints.h"

#include "core/query/FieldRanking.h"

namespace {

// The ranked values by country Id.
QHash<qint32, double> rankedValues(const FieldRanking &ranking)
{
    QHash<qint32, double> values;
    for (const RankedCountry &country : ranking.countries())
        if (country.rank > 0)
            values.insert(qint32(country.id.toLongLong()), country.value);
    return values;
}

} // namespace

QList<BubblePoint> BubblePoints::join(const FieldRanking &x, const FieldRanking &y, const FieldRanking *size,
                                      const QHash<qint32, QString> &regions)
{
    const QHash<qint32, double> ys = rankedValues(y);
    const QHash<qint32, double> sizes = size ? rankedValues(*size) : QHash<qint32, double>();
    QList<BubblePoint> points;
    for (const RankedCountry &country : x.countries()) {
        if (country.rank <= 0)
            continue;
        const qint32 id = qint32(country.id.toLongLong());
        const auto yValue = ys.constFind(id);
        if (yValue == ys.cend())
            continue;
        BubblePoint point;
        point.id = id;
        point.name = country.name;
        // A country missing from regions gets an empty region.
        point.region = regions.value(id);
        point.x = country.value;
        point.y = *yValue;
        // Without a size ranking, or for a country it leaves unranked, size stays empty.
        if (const auto s = sizes.constFind(id); s != sizes.cend())
            point.size = *s;
        points.append(std::move(point));
    }
    return points;
}
