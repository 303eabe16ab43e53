#pragma once

#include "core/page/PageContent.h"

#include <QList>
#include <QString>

// One row of two countries' pages side by side.
struct ComparedRow
{
    PageRowKind kind = PageRowKind::Field;
    QString text; // as on the page, sub-fields indented
    QString first;
    QString second;
};

// The rows of two pages of the same tab, paired by position. Where one page
// stopped early at an error, its side of the later rows stays empty.
QList<ComparedRow> comparePages(const PageContent &first, const PageContent &second);

// Two countries' pages of the same tab, read as the page on screen reads them.
struct Comparison
{
    PageContent first;
    PageContent second;

    QList<ComparedRow> rows() const { return comparePages(first, second); }
    // The first error that either read met, or null; the rows read before
    // it are still given.
    const PageError *error() const;
};

// Reads tab `tab` (from 1) of `tabCount` of both countries' pages. Never
// throws; what went wrong is in the pages' errors.
Comparison readComparison(const PageSource &source, qint32 firstId, qint32 secondId, int tab, int tabCount,
                          const clsItemCol &tabs);
