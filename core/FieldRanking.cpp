/*
 * Ranks countries by one numeric column of tbl_Country. rank reads every country in one query and
 * sorts those with a number largest first. Equal values share one rank, and countries without a
 * number follow the ranked ones. columnType reads a single column's type through the same aliased
 * select, and quotedColumn builds the identifier that both queries put into their text.
 */
#include "core/FieldRanking.h"

#include "core/CountryName.h"
#include "core/DaoType.h"
#include "core/Database.h"
#include "core/LeadingNumber.h"
#include "core/PlainText.h"
#include "core/Recordset.h"
#include "core/ValueFormatter.h"
#include "core/VariantNumber.h"
#include "core/clsFieldEl.h"

#include <algorithm>

namespace {

// The ranked column under a name of its own, so that a field named like one
// of the other columns cannot be mistaken for it.
const QString ValueColumn = QStringLiteral("RankedValue");

} // namespace

bool FieldRanking::isRankableType(int daoType)
{
    switch (daoType) {
    case DaoType::Byte:
    case DaoType::Integer:
    case DaoType::Long:
    case DaoType::Currency:
    case DaoType::Single:
    case DaoType::Double:
        return true;
    default:
        return false;
    }
}

QString FieldRanking::quotedColumn(const QString &column)
{
    // Backquotes, unlike double quotes, never turn an unknown name into a
    // text constant: a missing column stays an error.
    QString quoted = column;
    // Doubling each backquote keeps it inside the identifier: a`b becomes `a``b`.
    quoted.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + quoted + QLatin1Char('`');
}

int FieldRanking::columnType(Database &db, const QString &column, qint32 countryId)
{
    // The column is read under ValueColumn's alias so fieldType finds it whatever the field is
    // called.
    Recordset rs = db.openRecordset(QStringLiteral("select %1 as %2 from tbl_Country where Id = %3")
                                            .arg(quotedColumn(column), ValueColumn, QString::number(countryId)));
    return rs.fieldType(ValueColumn);
}

QList<RankedCountry> FieldRanking::rank(Database &db, const clsFieldEl &field, const QLocale &locale)
{
    Recordset rs = db.openRecordset(
            QStringLiteral("select Id, CountryNameShort, CountryNameLong, %1 as %2 from tbl_Country "
                           "order by CountryNameShort")
                    .arg(quotedColumn(field.Name), ValueColumn));

    QList<RankedCountry> ranked;
    QList<RankedCountry> unranked;
    while (!rs.eof()) {
        RankedCountry country;
        country.name = countryDisplayName(columnText(rs, QStringLiteral("CountryNameShort")),
                                          columnText(rs, QStringLiteral("CountryNameLong")));
        // A row whose display name comes out empty is dropped from both lists.
        if (!country.name.isEmpty()) {
            country.id = rs.fieldValue(QStringLiteral("Id"));
            int type = 0;
            const QString text = columnText(rs, ValueColumn, &type);
            country.text = ValueFormatter::format(type, text, field.Precision, field.Trailer, locale);
            // What the page shows as NA has no value, nor has an empty one.
            const std::optional<double> number =
                    text.isEmpty() || leadingNumericValue(text) == -1.0
                            ? std::nullopt
                            : numberFromVariant(rs.fieldValue(ValueColumn));
            // Text counts only when it is wholly one number, and a Null has none; either way the
            // country goes to the unranked list.
            if (number) {
                country.value = *number;
                ranked.append(std::move(country));
            } else {
                unranked.append(std::move(country));
            }
        }
        rs.moveNext();
    }

    // stable_sort keeps the query's name order among equal values, so tied countries stay
    // alphabetical.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedCountry &a, const RankedCountry &b) { return a.value > b.value; });
    for (qsizetype i = 0; i < ranked.size(); ++i) {
        // Ties share the first tied position and the next value skips: values 9, 7, 7, 3 get ranks
        // 1, 2, 2, 4.
        const bool tied = i > 0 && ranked[i].value == ranked[i - 1].value;
        ranked[i].rank = tied ? ranked[i - 1].rank : int(i + 1);
    }
    // Unranked countries keep rank 0 and their query order.
    ranked.append(std::move(unranked));
    return ranked;
}
