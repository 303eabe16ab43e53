#pragma once

#include "core/data/CountrySchema.h" // the names of the table it reads

#include <QList>
#include <QString>
#include <QStringList>

class Database;

struct YearValue
{
    int year = 0;
    double value = 0.0;

    bool operator==(const YearValue &) const = default;
};

// Reads a fact's years. A database without the table (an older import, a
// Jet file) has none; that is not an error.
class YearReader
{
public:
    static QString createStatement();

    // The country's values of the column, oldest year first; empty when it
    // has none. Other errors of the database throw AppError.
    static QList<YearValue> years(Database &db, qint32 id, const QString &column);
    // The columns that have years for any country, sorted.
    static QStringList columns(Database &db);
};
