/*
 * Sorts the ranked countries by value and cuts them into classes of about n/classes each, never
 * splitting equal values. It records each country's class and then puts a round break between
 * every two neighbouring classes once every class is final.
 */
#include "core/map/ChoroplethClasses.h"

#include "core/numbers/ScaleWords.h"

#include <algorithm>
#include <cmath>

double ChoroplethClasses::roundBetween(double low, double high)
{
    // This also catches NaN; when low is not below high, the interval (low, high] is empty.
    if (!(low < high))
        return high;
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    // The power of ten of the larger magnitude, guarded because log10(0) is minus infinity.
    const int top = magnitude > 0 ? int(std::floor(std::log10(magnitude))) : 0;
    // Example: low 73,400 and high 210,000 give top 5, so one digit steps by 100,000, and the
    // first multiple above low, 100,000, fits.
    for (int digits = 1; digits <= 15; ++digits) {
        const double step = std::pow(10.0, top - digits + 1);
        // The first multiple of the step above low.
        const double candidate = ScaleWords::rounded((std::floor(low / step) + 1) * step, 15);
        if (candidate > low && candidate <= high)
            return candidate;
    }
    return high;
}

ChoroplethClasses::ChoroplethClasses(const QList<RankedCountry> &countries, int classes)
    : m_classOf(countries.size(), -1)
{
    // Countries with rank 0 or less get no class and keep -1.
    QList<int> valued;
    for (int i = 0; i < countries.size(); ++i)
        if (countries[i].rank > 0)
            valued.append(i);
    std::stable_sort(valued.begin(), valued.end(),
                     [&](int a, int b) { return countries[a].value < countries[b].value; });
    const int n = int(valued.size());
    if (n == 0 || classes < 1)
        return;

    int start = 0;
    for (int k = 0; k < classes && start < n; ++k) {
        // The quantile's end, moved on past values equal to its last one.
        int end = std::max(start + 1, int((qint64(k) + 1) * n / classes));
        end = std::min(end, n);
        while (end < n && countries[valued[end]].value == countries[valued[end - 1]].value)
            ++end;
        Range range;
        range.lowest = valued[start];
        range.highest = valued[end - 1];
        range.size = end - start;
        for (int i = start; i < end; ++i)
            m_classOf[valued[i]] = int(m_ranges.size());
        m_ranges.append(range);
        start = end;
    }
    // Rounding can leave a tail when equal values filled the last classes.
    for (int i = start; i < n; ++i) {
        m_classOf[valued[i]] = int(m_ranges.size()) - 1;
        m_ranges.last().highest = valued[i];
        ++m_ranges.last().size;
    }
    // Neighbouring classes never share a value, so each break has low strictly below high.
    for (qsizetype k = 0; k + 1 < m_ranges.size(); ++k)
        m_breaks.append(
                roundBetween(countries[m_ranges[k].highest].value, countries[m_ranges[k + 1].lowest].value));
}
