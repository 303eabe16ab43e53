#pragma once

#include "core/errors/AppError.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class Database;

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
    // The error that ended the reading early, if any.
    std::optional<AppError> error;
};

// The query that reads the list: the Id, short and long names of every
// country, in the order of the short names.
const QString &countryListQuery();

// Reads the listed countries in the order of their short names. A short
// name "none" (any letter case) stands for the long name; a row whose name
// comes out empty is not listed. Never throws. `alongside`, when given,
// reads more from the same open database after the list; what it throws
// becomes the read's error, the list kept.
CountryListRead readCountryList(const QString &databasePath,
                                const std::function<void(Database &)> &alongside = nullptr);
