#pragma once

#include "core/data/readers/LocalNameReader.h"
#include "core/errors/AppError.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// One listed country: the name the tree shows and the row's Id, the tag of
// its node.
struct CountryEntry
{
    QString name;
    QVariant id;
};

// What reading the country list gave.
struct CountryListRead
{
    // The database and the list query opened: the old list is to be
    // replaced by `entries`. False leaves the old list as it was.
    bool opened = false;
    // The listed countries in query order, up to a failing row.
    QList<CountryEntry> entries;
    // The names in the reader's language, read after the list from the
    // same opening; none when the reading ended before them.
    std::optional<ReaderNames> readerNames;
    // The error that ended the reading early, if any.
    std::optional<AppError> error;
};

// The query that reads the list: the Id, short and long names of every
// country, in the order of the short names.
const QString &countryListQuery();

// Reads the listed countries in the order of their short names. A short
// name "none" (any letter case) stands for the long name; a row whose name
// comes out empty is not listed. Then, from the same opening, the names in
// the first of the reader's `languages` that the data have (readReaderNames;
// empty for none given); a failure there becomes the read's error, the list
// kept. Never throws.
CountryListRead readCountryList(const QString &databasePath, const QStringList &languages = {});
