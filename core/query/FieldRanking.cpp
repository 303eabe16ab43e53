#include "core/query/FieldRanking.h"

#include "core/data/CountryName.h"
#include "core/data/CountrySchema.h"
#include "core/data/DaoType.h"
#include "core/data/engine/Database.h"
#include "core/data/engine/PlainText.h"
#include "core/data/engine/Recordset.h"
#include "core/data/engine/SqliteStatement.h"
#include "core/data/readers/CountryColumns.h"
#include "core/data/readers/FigureReader.h"
#include "core/numbers/LeadingNumber.h"
#include "core/numbers/ScaleWords.h"
#include "core/numbers/VariantNumber.h"
#include "core/page/ValueFormatter.h"
#include "core/template/clsFieldEl.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The ranked column under a name of its own, so that a field named like one
// of the other columns cannot be mistaken for it.
const QString ValueColumn = QStringLiteral("RankedValue");
// The figure the import stores apart, where it does.
const QString FigureColumn = QStringLiteral("RankedFigure");

// Plain text forms round a number by far less than this; only a number this
// close to -1 can show as NA.
constexpr double NearMinusOne = 1e-3;

// The number a country ranks by, or nothing for what the page shows as NA
// or as no value.
std::optional<double> rankValue(const QVariant &stored, int type)
{
    if (stored.isNull() || stored.typeId() == QMetaType::QByteArray)
        return std::nullopt;
    if (stored.typeId() == QMetaType::QString) {
        // "<0.001" and ">-0.001": between zero and the resolution, so half of it.
        const QString text = stored.toString().trimmed();
        const bool below = text.startsWith(u'<');
        const bool aboveNegative = text.startsWith(QStringLiteral(">-"));
        if (below || aboveNegative) {
            bool ok = false;
            const double step = text.mid(below ? 1 : 2).toDouble(&ok);
            if (ok && step > 0 && std::isfinite(step))
                return (below ? step : -step) / 2;
            return std::nullopt;
        }
        // A figure stored as the Factbook words it: "$25.676 trillion".
        if (const std::optional<double> figure = ScaleWords::read(text))
            return figure;
    }
    const std::optional<double> number = numberFromVariant(stored);
    if (!number)
        return std::nullopt;
    if (std::fabs(*number + 1.0) < NearMinusOne && leadingNumericValue(plainTextForm(stored, type)) == -1.0)
        return std::nullopt;
    return number;
}

// Countries and dependencies rank; the rest is listed apart.
bool ranks(const QString &kind)
{
    return kind.isEmpty() || kind == EntityKindName::Sovereign || kind == EntityKindName::Dependency;
}

// The mark after a name in the ranking.
QString kindMark(const QString &kind)
{
    if (kind == EntityKindName::Dependency)
        return QCoreApplication::translate("FieldRanking", " (dependency)");
    if (kind == EntityKindName::Aggregate)
        return QCoreApplication::translate("FieldRanking", " (group of countries, not ranked)");
    if (kind == EntityKindName::Ocean)
        return QCoreApplication::translate("FieldRanking", " (ocean, not ranked)");
    if (!ranks(kind))
        return QCoreApplication::translate("FieldRanking", " (not a country, not ranked)");
    return {};
}

bool nameBefore(const RankedCountry &a, const RankedCountry &b)
{
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
}

// The columns of the ranking's query, looked up by name once.
struct RowColumns
{
    int id;
    int shortName;
    int longName;
    int value;
    int kind; // -1 for data without the entity kinds
};

// The country of the current row, under the name the tree shows; nothing
// for a row without a name, which is not listed.
std::optional<RankedCountry> countryOfRow(const Recordset &rs, const RowColumns &columns,
                                          const QHash<QString, QString> &shownNames)
{
    QString name = columnText(rs, columns.shortName);
    if (standsForLongName(name))
        name = columnText(rs, columns.longName);
    if (name.isEmpty())
        return std::nullopt;
    RankedCountry country;
    country.name = std::move(name);
    country.id = rs.fieldValue(columns.id);
    if (const auto shown = shownNames.constFind(country.id.toString()); shown != shownNames.constEnd())
        country.name = *shown;
    // The type is read before the value, as the page reads them.
    country.type = rs.fieldType(columns.value);
    country.stored = rs.fieldValue(columns.value);
    if (columns.kind >= 0) {
        country.kind = columnText(rs, columns.kind).trimmed().toLower();
        country.name += kindMark(country.kind);
    }
    return country;
}

// A country read, by its place in the list read and the value it ranks by.
struct Placed
{
    double value;
    qsizetype position;
};

// The countries read, ranked: largest first, ties sharing a rank, then
// those apart by value, then those without a value.
QList<RankedCountry> inRankOrder(QList<RankedCountry> &read, std::vector<Placed> &ranked,
                                 std::vector<Placed> &apart, std::vector<qsizetype> &unranked)
{
    // Largest first; equal values, and the countries without a value, by name.
    const auto byName = [&read](qsizetype a, qsizetype b) { return nameBefore(read.at(a), read.at(b)); };
    const auto byValue = [&byName](const Placed &a, const Placed &b) {
        return a.value != b.value ? a.value > b.value : byName(a.position, b.position);
    };
    std::sort(ranked.begin(), ranked.end(), byValue);
    std::sort(apart.begin(), apart.end(), byValue);
    std::sort(unranked.begin(), unranked.end(), byName);

    QList<RankedCountry> countries;
    countries.reserve(read.size());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        RankedCountry &country = read[ranked[i].position];
        const bool tied = i > 0 && ranked[i].value == ranked[i - 1].value;
        country.rank = tied ? countries.last().rank : int(i + 1);
        countries.append(std::move(country));
    }
    for (const Placed &entry : apart)
        countries.append(std::move(read[entry.position]));
    for (qsizetype position : unranked)
        countries.append(std::move(read[position]));
    return countries;
}

} // namespace

int FieldRanking::columnType(Database &db, const QString &column, qint32 countryId)
{
    Recordset rs = db.openRecordset(QStringLiteral("select %1 as %2 from %3 where %4 = %5")
                                            .arg(Sqlite::quotedColumn(column), ValueColumn, CountrySchema::Table,
                                                 CountrySchema::Id, QString::number(countryId)));
    return rs.fieldType(ValueColumn);
}

FieldRanking::FieldRanking(Database &db, const clsFieldEl &field, const QHash<QString, QString> &shownNames)
    : m_precision(field.Precision), m_trailer(field.Trailer)
{
    // The formatter refuses a bad precision for every value; say so now
    // rather than when the first value is shown.
    ValueFormatter::format(DaoType::Double, QString(), m_precision, m_trailer);

    // Unordered: the engine would sort every row with all its columns, while
    // only equal values and the countries without one need an order here.
    const bool kinds = countryTableHasColumn(db, CountrySchema::EntityKind);
    // An import's column of figures ranks by the stored numbers, not by
    // reading them from the page's text.
    const bool figures = FigureReader::hasFigures(db) && FigureReader::field(db, field.Name).has_value();
    Recordset rs = db.openRecordset(
            QStringLiteral("select %1, %2, %3, %4 as %5%6%7 from %8")
                    .arg(CountrySchema::Id, CountrySchema::ShortName, CountrySchema::LongName,
                         Sqlite::quotedColumn(field.Name), ValueColumn,
                         kinds ? QStringLiteral(", %1").arg(CountrySchema::EntityKind) : QString(),
                         figures ? QStringLiteral(", %1 as %2")
                                           .arg(FigureReader::figureOfRow(field.Name), FigureColumn)
                                 : QString(),
                         CountrySchema::Table));
    const RowColumns columns{rs.fieldIndex(CountrySchema::Id), rs.fieldIndex(CountrySchema::ShortName),
                             rs.fieldIndex(CountrySchema::LongName), rs.fieldIndex(ValueColumn),
                             kinds ? rs.fieldIndex(CountrySchema::EntityKind) : -1};
    const int figureColumn = figures ? rs.fieldIndex(FigureColumn) : -1;

    // Countries as read; the order is made on positions, which move faster
    // than the countries themselves.
    QList<RankedCountry> read;
    std::vector<Placed> ranked;
    std::vector<Placed> apart; // not countries: after the ranking, by value
    std::vector<qsizetype> unranked;
    while (!rs.eof()) {
        if (std::optional<RankedCountry> country = countryOfRow(rs, columns, shownNames)) {
            std::optional<double> number;
            if (figureColumn >= 0) {
                if (const QVariant figure = rs.fieldValue(figureColumn); !figure.isNull())
                    number = figure.toDouble();
            } else {
                number = rankValue(country->stored, country->type);
            }
            if (number) {
                country->value = *number;
                (ranks(country->kind) ? ranked : apart).push_back({*number, read.size()});
            } else {
                unranked.push_back(read.size());
            }
            read.append(std::move(*country));
        }
        rs.moveNext();
    }
    m_countries = inRankOrder(read, ranked, apart, unranked);
}

FieldRanking FieldRanking::read(const QString &databasePath, const clsFieldEl &field,
                                const std::function<void(Database &)> &alongside,
                                const QHash<QString, QString> &shownNames)
{
    Database db = Database::open(databasePath);
    FieldRanking ranking(db, field, shownNames);
    if (alongside)
        alongside(db);
    db.close();
    return ranking;
}

FieldRanking FieldRanking::within(const QSet<qint32> &ids) const
{
    FieldRanking part(*this);
    part.m_countries.clear();
    // The ranked countries come first, in rank order: a new rank is the
    // position among them, shared with the one before on an equal value.
    int ranked = 0;
    for (const RankedCountry &country : m_countries) {
        if (!ids.contains(qint32(country.id.toLongLong())))
            continue;
        RankedCountry kept = country;
        if (kept.rank > 0) {
            ++ranked;
            const bool tied =
                    ranked > 1 && part.m_countries.last().rank > 0 && part.m_countries.last().value == kept.value;
            kept.rank = tied ? part.m_countries.last().rank : ranked;
        }
        part.m_countries.append(std::move(kept));
    }
    return part;
}

QString FieldRanking::title(const QString &fieldName, const QString &region)
{
    const QString title = QStringLiteral("Rank by ") + fieldName.trimmed();
    return region.isEmpty() ? title : title + QStringLiteral(" in ") + region;
}

QString FieldRanking::text(const RankedCountry &country, const QLocale &locale) const
{
    return ValueFormatter::format(country.type, plainTextForm(country.stored, country.type), m_precision,
                                  m_trailer, locale);
}
