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
    // Round numbers between the classes, one fewer than the classes: the
    // roundest number above each class's largest value and not above the
    // next class's smallest, so a legend reads "under 100 thousand",
    // "100 thousand to 2 million", ... and every country stays in its class.
    const QList<double> &breaks() const { return m_breaks; }
    // The roundest number in (low, high], fewest significant digits first.
    static double roundBetween(double low, double high);

private:
    QList<Range> m_ranges;
    QList<int> m_classOf;
    QList<double> m_breaks;
};
