#pragma once

#include "core/query/FieldRanking.h"

#include <QList>

// The ranked countries in a few classes of about equal size (quantiles),
// smallest values first. Equal values always share a class; with fewer
// distinct values than classes, each value is a class of its own.
class ChoroplethClasses
{
public:
    static constexpr int MostClasses = 5;

    struct Range
    {
        int lowest = -1;  // the country (index in the ranking) with the class's smallest value
        int highest = -1; // and with its largest
        int size = 0;
    };

    explicit ChoroplethClasses(const QList<RankedCountry> &countries, int classes = MostClasses);

    int count() const { return int(m_ranges.size()); }
    const QList<Range> &ranges() const { return m_ranges; }
    // The class of the country at this index of the ranking, or -1 without a value.
    int classOf(int index) const { return m_classOf.value(index, -1); }

private:
    QList<Range> m_ranges;
    QList<int> m_classOf;
};
