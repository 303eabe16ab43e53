#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The importer's table of a fact's values over the years, in the unit the
// page shows the fact in, one row per country Id, column and year.
namespace YearSchema {
inline constexpr QLatin1StringView Table("tbl_Year");
inline constexpr QLatin1StringView Id("Id");
inline constexpr QLatin1StringView Column("Field");
inline constexpr QLatin1StringView Year("Year");
inline constexpr QLatin1StringView Value("Value");
}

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
