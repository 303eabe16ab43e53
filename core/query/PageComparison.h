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
