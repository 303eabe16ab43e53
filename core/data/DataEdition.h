#pragma once

#include <QString>
#include <QtGlobal>

// Which edition of the data a database holds, as its importer records it in
// the column "Data edition" ("The World Factbook, 2015 edition (...)").
namespace DataEdition {

// The edition text of the country's row; empty when the database has no
// such column or no such row, or cannot be read. Never throws.
QString read(const QString &databasePath, qint32 countryId);

// The line that every exported or printed page carries:
// "Source: The World Factbook, 2015 edition (...)".
QString sourceLine(const QString &edition);

} // namespace DataEdition
