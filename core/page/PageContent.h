#pragma once

#include "core/page/CountryPageBuilder.h"
#include "core/page/PageSink.h"

#include <QList>
#include <QString>

#include <optional>

// One row of a page as plain values.
struct PageRow
{
    PageRowKind kind = PageRowKind::Field;
    QString text;   // sub-fields carry their indent
    QString value;  // empty for a group, and for a row whose value failed
    int type = 0;   // the column's type code, the value's plain text and
    QString stored; // the field's unit, as the value was made from them
    QString unit;
    // The figure as a number where the import stores it apart (FigureReader),
    // and the unit it is in.
    std::optional<double> figure;
    QString figureUnit;
};

// An error that a page build reported, with the procedure that trapped it.
struct PageError
{
    int number = 0;
    QString description;
    QString procedure;
};

// A country's page for one tab as plain values, built by the same steps as
// the page on screen: for windows that show or compare pages without a list.
struct PageContent
{
    QList<PageRow> rows;
    bool pictureShown = false; // the picture tab was built
    QString picturePath;       // its usable picture file, or empty
    QList<PageError> errors;   // in the order they were reported
};

// Builds the page of `countryId` for tab `selectedTab` (from 1) of
// `tabCount` without showing anything. Never throws.
PageContent readPageContent(const PageSource &source, qint32 countryId, int selectedTab, int tabCount,
                            const clsItemCol &tabs);
