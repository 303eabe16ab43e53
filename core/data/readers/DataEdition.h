#pragma once

#include <QString>

// Which edition of the data a database holds, as its importer records it in
// the column "Data edition" ("The World Factbook, 2015 edition (...)").
namespace DataEdition {

// The edition text the data carry (every row of an import names the same
// one); empty when the database has no such column, no row naming one, or
// cannot be read. Never throws.
QString read(const QString &databasePath);

// The line that every exported or printed page carries:
// "Source: The World Factbook, 2015 edition (...)".
QString sourceLine(const QString &edition);

} // namespace DataEdition
