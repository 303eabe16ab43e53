#include "core/query/PageComparison.h"

#include <algorithm>

QList<ComparedRow> comparePages(const PageContent &first, const PageContent &second)
{
    const qsizetype count = std::max(first.rows.size(), second.rows.size());
    QList<ComparedRow> rows;
    rows.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const PageRow &shape = i < first.rows.size() ? first.rows.at(i) : second.rows.at(i);
        rows.append({shape.kind, shape.text, i < first.rows.size() ? first.rows.at(i).value : QString(),
                     i < second.rows.size() ? second.rows.at(i).value : QString()});
    }
    return rows;
}
