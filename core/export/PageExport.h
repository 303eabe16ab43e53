#pragma once

#include "core/page/PageContent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class clsItemCol;

// One tab of a page as it is exported.
struct ExportedTab
{
    QString caption;
    PageContent content;
};

// A country's page, one tab or all of them, with what an exported file
// names besides the rows: the country, the data's edition and the flag.
struct ExportedPage
{
    QString country;
    QString edition;
    QList<ExportedTab> tabs;
    QString picturePath; // the country's usable picture file, or empty
};

// Writing a country's page to files that other programs read.
namespace PageExport {

// Reads the tabs `tabIndexes` (from 1, in that order) of `tabCount` through
// the same steps as the page on screen, and the picture of the last tab.
// `captions` are the tabs' captions, the first tab's first. Never throws:
// errors stay in each tab's content.
ExportedPage read(const PageSource &source, qint32 countryId, const QString &country,
                  const QList<int> &tabIndexes, const QStringList &captions, const clsItemCol &tabs);

// The figure of a value for a spreadsheet: the plain number for a numeric
// column (point, no grouping), empty for a text or a value shown as NA.
QString number(int type, const QString &stored);

// CSV: a first record naming the country and the source, a record of
// column names, then one record per field and sub-field (the group in a
// column of its own) with the value as shown, its number and its unit.
QByteArray csv(const ExportedPage &page);

// A small HTML file that needs nothing beside it: the country as heading,
// the source, the flag as a data address, and a table per tab.
QByteArray html(const ExportedPage &page);

// The flag's bytes as a "data:" address, or empty when the file is no PNG,
// JPEG, GIF or BMP picture or is larger than `limit` bytes.
QString pictureDataAddress(const QString &path, qint64 limit = 16 * 1024 * 1024);

// The first error that reading the page met, if any.
const PageError *firstError(const ExportedPage &page);

} // namespace PageExport
