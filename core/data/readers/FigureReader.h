#pragma once

#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

// The importer's figures: every figure a page shows, also as a number, for
// SQL, a spreadsheet, Rank, Compare, the charts, the map and exports, which
// read it here rather than from the page's text.
//
// tbl_Field, one row per fact column of tbl_Country that holds figures:
// its Factbook source ("People and Society/Population/total"), the unit its
// figures are in ("sq km", "% of GDP", "" for a count), the prefix written
// before them ("$" for money) and whether the Factbook writes them with a
// scale word from a million up ("$25.676 trillion"; 0 for "9,833,517").
// tbl_Figure, one row per country and column: the figure as a number in
// that unit (25676000000000), where the country's text leads with one in it.
namespace FieldSchema {
inline constexpr QLatin1StringView Table("tbl_Field");
inline constexpr QLatin1StringView Field("Field");
inline constexpr QLatin1StringView Source("Source");
inline constexpr QLatin1StringView Unit("Unit");
inline constexpr QLatin1StringView Prefix("Prefix");
inline constexpr QLatin1StringView ScaleWords("ScaleWords");
}
namespace FigureSchema {
inline constexpr QLatin1StringView Table("tbl_Figure");
inline constexpr QLatin1StringView Field("Field");
inline constexpr QLatin1StringView Id("Id");
inline constexpr QLatin1StringView Value("Value");
}

// How a column's figures are written again: `prefix`, the figure (with a
// scale word from a million up where `scaleWords`), `unit`.
struct FigureField
{
    QString source;
    QString unit;
    QString prefix;
    bool scaleWords = false;
};

class FigureReader
{
public:
    static QString createFieldStatement();
    static QString createFigureStatement();

    // Whether the database stores its figures apart (an import that does);
    // a database without them has its numbers in tbl_Country alone.
    static bool hasFigures(Database &db);
    // The figures of one country in `columns` (those of them that have one),
    // by column name as given. Errors other than a missing table throw AppError.
    static QHash<QString, double> ofCountry(Database &db, qint32 id, const QStringList &columns);
    // The unit each column of figures among `columns` writes after its
    // figures, its prefix before it where it has no unit ("$" for money),
    // by column name as given; for a CSV's unit cell.
    static QHash<QString, QString> unitsOf(Database &db, const QStringList &columns);
    // What the import says of a column of figures; nothing for another column.
    static std::optional<FigureField> field(Database &db, const QString &column);
    // An SQL expression giving, beside each row of tbl_Country, its figure
    // in `column`: Null where it has none.
    static QString figureOfRow(const QString &column);
};
