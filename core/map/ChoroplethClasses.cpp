#include "core/map/ChoroplethClasses.h"

#include <algorithm>

ChoroplethClasses::ChoroplethClasses(const QList<RankedCountry> &countries, int classes)
    : m_classOf(countries.size(), -1)
{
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
}
