/*
 * Collects the figures a fact gives for each year of each entity, for fact columns of figures
 * only. In settle it then drops every value of a column in which no entity gave two distinct
 * years.
 */
#include "tools/columns/FactYears.h"

#include "tools/columns/ValueConverter.h"

#include <QSet>

#include <algorithm>

void FactYears::add(qint32 id, const ColumnSpec &column, const QList<QPair<int, QString>> &yearTexts, bool html)
{
    if (!column.figures() || column.role != ColumnSpec::Role::Fact)
        return;
    QSet<int> seen;
    for (const auto &[year, text] : yearTexts) {
        if (seen.contains(year))
            continue;
        const std::optional<double> figure =
                ValueConverter::figure(column, ValueConverter::shownText(column, text, html));
        if (!figure)
            continue;
        // A year is recorded only once, and only when its text yields a figure in the column's
        // unit, so a repeated or unreadable year adds nothing to the count.
        seen.insert(year);
        m_values.append({id, column.name, year, *figure});
    }
    int &most = m_mostYears[column.name];
    most = std::max(most, int(seen.size()));
}

void FactYears::settle()
{
    m_values.removeIf([this](const StoredYear &value) { return m_mostYears.value(value.column) < 2; });
}
