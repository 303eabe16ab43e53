#include "core/page/ValueFormatter.h"

#include "core/data/DaoType.h"
#include "core/errors/AppError.h"
#include "core/numbers/LeadingNumber.h"
#include "core/numbers/NumberScanner.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Beyond this an exponent belongs to no value the database can hold; such a
// text is left as it is rather than padded with thousands of zeros.
constexpr int MaxExponent = 1000;

// A number as decimal digits: the value is 0.<digits> shifted left by
// `point` places (point may lie before or after the digits).
struct DecimalDigits
{
    bool negative = false;
    QString digits;
    qsizetype point = 0;
};

NumberSyntax localeSyntax(const QLocale &locale)
{
    return {locale.decimalPoint(),
            locale.groupSeparator(),
            {QStringLiteral("-"), locale.negativeSign()},
            {QStringLiteral("+"), locale.positiveSign()},
            {QStringLiteral("e"), QStringLiteral("E"), locale.exponential()},
            true};
}

// Reads the whole text as one number in the given syntax. Thousands
// separators, when present, must stand between groups of three digits.
std::optional<DecimalDigits> parseNumber(QStringView text, const NumberSyntax &syntax)
{
    const std::optional<ScannedNumber> scanned = scanWholeNumber(text, syntax);
    if (!scanned || !scanned->groupsValid || qAbs(scanned->exponent) > MaxExponent)
        return std::nullopt;
    DecimalDigits number;
    number.negative = scanned->negative;
    number.digits = scanned->integerDigits + scanned->fractionDigits;
    number.point = scanned->integerDigits.size() + scanned->exponent;
    return number;
}

// Rounds to `precision` places, half away from zero, and writes the result
// with the locale's separators, grouping the integer digits by threes.
QString writeNumber(DecimalDigits number, int precision, const QLocale &locale)
{
    QString &digits = number.digits;
    if (number.point < 0) {
        digits.prepend(QString(-number.point, QLatin1Char('0')));
        number.point = 0;
    }
    if (number.point > digits.size())
        digits.append(QString(number.point - digits.size(), QLatin1Char('0')));

    // Keep the integer digits and `precision` decimals; the first dropped
    // digit decides the rounding of the magnitude.
    const qsizetype kept = number.point + precision;
    bool roundUp = false;
    if (digits.size() > kept) {
        roundUp = digits[kept] >= QLatin1Char('5');
        digits.truncate(kept);
    } else {
        digits.append(QString(kept - digits.size(), QLatin1Char('0')));
    }
    if (roundUp) {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
            --i;
        }
        if (i >= 0)
            digits[i] = QChar(digits[i].unicode() + 1);
        else
            digits.prepend(QLatin1Char('1'));
    }

    QString integer = digits.left(digits.size() - precision);
    const QString fraction = digits.right(precision);
    qsizetype firstSignificant = 0;
    while (firstSignificant < integer.size() && integer[firstSignificant] == QLatin1Char('0'))
        ++firstSignificant;
    integer.remove(0, firstSignificant);
    if (integer.isEmpty())
        integer = QStringLiteral("0");

    // What rounds to zero is shown without a sign.
    const bool isZero =
            std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == QLatin1Char('0'); });

    QString result;
    if (number.negative && !isZero)
        result += QLatin1Char('-');
    const QString group = locale.groupSeparator();
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            result += group;
        result += integer[i];
    }
    if (precision > 0)
        result += locale.decimalPoint() + fraction;
    return result;
}

// Whether the text can read as -1: its number must start with a minus sign
// (blanks before it are skipped, as the reading does). Most values have none
// and need no full reading.
bool maybeMinusOne(const QString &text)
{
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            return c == QLatin1Char('-');
    }
    return false;
}

[[noreturn]] void throwInvalidPrecision()
{
    throw AppError(ErrorNumber::InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
}

} // namespace

QString ValueFormatter::format(int typeCode, const QString &text, qint16 precision, const QString &trailer,
                               const QLocale &locale)
{
    QString value = text;
    if (maybeMinusOne(value) && leadingNumericValue(value) == -1.0)
        value = QStringLiteral("NA");

    // The pattern is needed before the type is looked at, so a bad precision
    // fails for text and date columns too.
    if (precision < 0)
        throwInvalidPrecision();

    switch (typeCode) {
    case DaoType::Currency:
        value = QLatin1Char('$') + applyNumberPattern(value, precision, locale);
        break;
    case DaoType::Integer:
    case DaoType::Single:
    case DaoType::Double:
        value = applyNumberPattern(value, precision, locale);
        break;
    default:
        break;
    }
    return value + QLatin1Char(' ') + trailer;
}

QString ValueFormatter::applyNumberPattern(const QString &text, int precision, const QLocale &locale)
{
    if (precision < 0 || precision > std::numeric_limits<qint16>::max())
        throwInvalidPrecision();

    const QStringView trimmed = QStringView(text).trimmed();
    std::optional<DecimalDigits> number = parseNumber(trimmed, NumberSyntax::point());
    if (!number)
        number = parseNumber(trimmed, localeSyntax(locale));
    if (!number)
        return text;
    return writeNumber(*number, precision, locale);
}
