#pragma once

#include "core/page/PageContent.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One row of several countries' pages side by side.
struct ComparedRow
{
    PageRowKind kind = PageRowKind::Field;
    QString text;       // as on the page, sub-fields indented
    QStringList values; // one per country, in the comparison's order
    // Each value's number where the row is numeric and the value not NA.
    QList<std::optional<double>> numbers;
    // The columns of the row's largest and smallest numbers; -1 where fewer
    // than two countries have one or all are equal.
    int largest = -1;
    int smallest = -1;
    // The field's unit text, and whether it holds money, for the numbers.
    QString unit;
    bool currency = false;
};

// The mark in words after a row's largest or smallest value, " (largest)",
// read by a screen reader and printed; empty for the other columns.
QString comparedMark(const ComparedRow &row, int column);
// A value's text without the mark that comparedMark put after it.
QString withoutMark(QString text);

// The rows of pages of the same tab, paired by position. Where one page
// stopped early at an error, its cells of the later rows stay empty.
QList<ComparedRow> comparePages(const QList<PageContent> &pages);

// The number behind a page row's value, for a numeric column; nothing for a
// text or NA.
std::optional<double> rowNumber(const PageRow &row);

// Countries' pages of the same tab, read as the page on screen reads them.
struct Comparison
{
    QList<PageContent> pages;

    QList<ComparedRow> rows() const { return comparePages(pages); }
    // The first error that any read met, or null; the rows read before it
    // are still given.
    const PageError *error() const;
};

// Reads tab `tab` (from 1) of `tabCount` of each country's page, in the
// order of `ids`. Never throws; what went wrong is in the pages' errors.
Comparison readComparison(const PageSource &source, const QList<qint32> &ids, int tab, int tabCount,
                          const clsItemCol &tabs);
