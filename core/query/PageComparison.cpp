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

const PageError *Comparison::error() const
{
    for (const PageContent *page : {&first, &second})
        if (!page->errors.isEmpty())
            return &page->errors.first();
    return nullptr;
}

Comparison readComparison(const PageSource &source, qint32 firstId, qint32 secondId, int tab, int tabCount,
                          const clsItemCol &tabs)
{
    return {readPageContent(source, firstId, tab, tabCount, tabs),
            readPageContent(source, secondId, tab, tabCount, tabs)};
}
