/*
 * Turns a tree node's tag into a country Id, and rethrows each failure as an AppError whose
 * description names the table, the row and the value.
 */
#include "core/data/CountryId.h"

#include "core/errors/ClassicError.h"
#include "core/numbers/VariantNumber.h"

namespace {

// The most of a value that the description shows.
constexpr qsizetype MaxShownValue = 40;

// Keeps the error number and puts the place after the usual description. A tag "x1" on row France
// gives "<description> (tbl_Country, row 'France', column Id: 'x1')". A null tag shows as Null
// without quotes, and a value over 40 characters is cut to 40 and ended with an ellipsis instead
// of quotes.
AppError idError(int number, const QString &rowName, const QVariant &tag)
{
    QString value = tag.isNull() || !tag.isValid() ? QStringLiteral("Null") : tag.toString();
    if (value.size() > MaxShownValue)
        value = value.left(MaxShownValue) + QChar(0x2026);
    else if (!tag.isNull() && tag.isValid())
        value = QLatin1Char('\'') + value + QLatin1Char('\'');
    const QString row = rowName.isEmpty() ? QString() : QStringLiteral("row '%1', ").arg(rowName);
    return AppError(
            number,
            QStringLiteral("%1 (tbl_Country, %2column Id: %3)").arg(classicErrorDescription(number), row, value));
}

} // namespace

qint32 countryIdFromTag(const QVariant &tag, const QString &rowName)
{
    if (tag.isNull() || !tag.isValid())
        throw idError(ErrorNumber::InvalidUseOfNull, rowName, tag);
    const std::optional<double> number = numberFromVariant(tag);
    if (!number)
        throw idError(ErrorNumber::TypeMismatch, rowName, tag);
    // roundToInt32 throws for values beyond 32 bits; the catch keeps that number but adds where it
    // happened.
    try {
        return roundToInt32(*number);
    } catch (const AppError &error) {
        throw idError(error.number(), rowName, tag);
    }
}
