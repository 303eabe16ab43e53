/*
 * Builds the side-by-side view of several countries' pages of one tab. readComparison reads one
 * page per Id, and comparePages pairs their rows by position into ComparedRow records. rowNumber
 * gives each cell its number, and comparePages uses those numbers to pick the largest and smallest
 * columns. comparedMark and withoutMark add or strip the word mark that those columns get.
 */
#include "core/query/PageComparison.h"

#include "core/data/DaoType.h"
#include "core/numbers/LeadingNumber.h"
#include "core/numbers/ScaleWords.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

std::optional<double> rowNumber(const PageRow &row)
{
    // Group headings and non-numeric columns never take part in the largest/smallest choice.
    if (row.kind == PageRowKind::Group || !DaoType::isNumber(row.type))
        return std::nullopt;
    // An import stores its figures apart: no reading of the page's text.
    if (row.figure)
        return row.figure;
    const QString text = row.stored.trimmed();
    bool ok = false;
    // The C locale reads the stored text with a dot as the decimal point, whatever the user's
    // locale is.
    const double number = QLocale::c().toDouble(text, &ok);
    // A figure stored as the Factbook words it ("$25.676 trillion") compares
    // by its number, as Rank ranks it.
    if (!ok)
        return ScaleWords::read(text);
    // -1 is how the Factbook's data say "no figure".
    if (leadingNumericValue(text) == -1.0)
        return std::nullopt;
    return number;
}

QList<ComparedRow> comparePages(const QList<PageContent> &pages)
{
    // The row count is that of the longest page, so shorter pages get empty cells in the later
    // rows.
    qsizetype count = 0;
    for (const PageContent &page : pages)
        count = std::max(count, page.rows.size());
    QList<ComparedRow> rows;
    rows.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        ComparedRow row;
        bool shaped = false;
        // Each column appends exactly one value and one number, even when empty, so that index c
        // in values and numbers is always page c.
        for (int c = 0; c < pages.size(); ++c) {
            const QList<PageRow> &page = pages.at(c).rows;
            if (i >= page.size()) {
                row.values.append(QString());
                row.numbers.append(std::nullopt);
                continue;
            }
            const PageRow &cell = page.at(i);
            // A row's label, unit and currency flag come from the first page that has that row.
            if (!shaped) {
                row.kind = cell.kind;
                row.text = cell.text;
                row.unit = cell.unit;
                row.currency = cell.type == DaoType::Currency;
                shaped = true;
            }
            row.values.append(cell.value);
            const std::optional<double> number = rowNumber(cell);
            row.numbers.append(number);
            if (!number)
                continue;
            // For example, numbers 5, none, 9 give largest = 2 and smallest = 0; a column without
            // a number is skipped before it is compared.
            if (row.largest < 0 || *number > *row.numbers.at(row.largest))
                row.largest = c;
            if (row.smallest < 0 || *number < *row.numbers.at(row.smallest))
                row.smallest = c;
        }
        const qsizetype withNumbers = std::count_if(row.numbers.cbegin(), row.numbers.cend(),
                                                    [](const std::optional<double> &n) { return n.has_value(); });
        // With one number, or with 3 and 3, both indexes go back to -1, so no column is marked.
        if (withNumbers < 2 || *row.numbers.at(row.largest) == *row.numbers.at(row.smallest))
            row.largest = row.smallest = -1;
        rows.append(std::move(row));
    }
    return rows;
}

namespace {

QString largestMark()
{
    return QCoreApplication::translate("ComparedRow", " (largest)");
}

QString smallestMark()
{
    return QCoreApplication::translate("ComparedRow", " (smallest)");
}

} // namespace

QString comparedMark(const ComparedRow &row, int column)
{
    // Without this guard, column -1 would match a row whose largest is -1 and wrongly get a mark.
    if (column < 0)
        return {};
    return column == row.largest ? largestMark() : column == row.smallest ? smallestMark() : QString();
}

QString withoutMark(QString text)
{
    // The marks are translated, so only the current language's mark text is stripped, and only one
    // trailing mark.
    for (const QString &mark : {largestMark(), smallestMark()})
        if (text.endsWith(mark))
            return text.chopped(mark.size());
    return text;
}

const PageError *Comparison::error() const
{
    // The returned pointer points into pages, so it stays valid only while this Comparison is
    // alive and unchanged.
    for (const PageContent &page : pages)
        if (!page.errors.isEmpty())
            return &page.errors.first();
    return nullptr;
}

Comparison readComparison(const PageSource &source, const QList<qint32> &ids, int tab, int tabCount,
                          const clsItemCol &tabs)
{
    Comparison comparison;
    comparison.pages.reserve(ids.size());
    for (qint32 id : ids)
        comparison.pages.append(readPageContent(source, id, tab, tabCount, tabs));
    return comparison;
}
