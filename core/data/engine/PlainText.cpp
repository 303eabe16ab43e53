#include "core/data/engine/PlainText.h"

#include "core/data/DaoType.h"
#include "core/data/engine/Recordset.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr int DoubleDigits = 15;
constexpr int SingleDigits = 7;
constexpr int CurrencyDecimals = 4;
// Decimal exponents that still show in fixed notation.
constexpr int LowestFixedExponent = -4;
// An exponent of 14 keeps Double values below 1E+15 in fixed notation, and 6 keeps Single values
// below 1E+7.
constexpr int DoubleHighestFixedExponent = 14;
constexpr int SingleHighestFixedExponent = 6;

bool isBytes(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QByteArray;
}

bool isInteger(const QVariant &value)
{
    return DaoType::fromValue(value) == DaoType::Long;
}

bool isNumber(const QVariant &value)
{
    const int id = value.metaType().id();
    return isInteger(value) || id == QMetaType::Double || id == QMetaType::Float || id == QMetaType::Bool;
}

// value rounded to the given number of significant digits, in fixed
// notation within the exponent range and in exponent form outside it.
QString significantForm(double value, int digits, int highestFixedExponent)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // Negative zero also lands here and shows as "0", not "-0".
    if (value == 0)
        return QStringLiteral("0");

    // Rounding first, so that 9.999999999999999E+14 becomes 1E+15.
    const QString scientific = QString::number(std::fabs(value), 'e', digits - 1);
    // With 15 digits, 123.456 gives "1.23456000000000e+02": exponent 2 and the mantissa digits
    // "123456000000000".
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    QString mantissa = scientific.left(e);
    mantissa.remove(QLatin1Char('.'));
    // At least one digit is kept, so 1E+15 keeps the mantissa "1".
    while (mantissa.size() > 1 && mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);

    QString text = value < 0 ? QStringLiteral("-") : QString();
    // 1.5e-7 has exponent -7 and becomes "1.5E-07"; 1e20 becomes "1E+20", because the exponent is
    // padded to two digits.
    if (exponent < LowestFixedExponent || exponent > highestFixedExponent) {
        text += mantissa.left(1);
        if (mantissa.size() > 1)
            text += QLatin1Char('.') + mantissa.mid(1);
        text += QStringLiteral("E%1%2")
                        .arg(QLatin1Char(exponent < 0 ? '-' : '+'))
                        .arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    } else if (exponent < 0) {
        // 0.00123 has exponent -3 and mantissa "123", giving "0." + "00" + "123".
        text += QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + mantissa;
    } else if (mantissa.size() <= exponent + 1) {
        // 1200 has exponent 3 and mantissa "12", so two zeros are padded: "1200".
        text += mantissa + QString(exponent + 1 - mantissa.size(), QLatin1Char('0'));
    } else {
        // 123.456 has mantissa "123456" and exponent 2, giving "123" + "." + "456".
        text += mantissa.left(exponent + 1) + QLatin1Char('.') + mantissa.mid(exponent + 1);
    }
    return text;
}

QString currencyForm(double value)
{
    // NaN and the infinities get the same words as a Double.
    if (!std::isfinite(value))
        return significantForm(value, DoubleDigits, DoubleHighestFixedExponent);
    // The 'f' form always has a point, so zero-chopping stops there: 12.5 gives "12.5000" then
    // "12.5", and 3 gives "3.0000" then "3." then "3". -0.00001 rounds to "-0.0000" and ends as
    // "0".
    QString text = QString::number(value, 'f', CurrencyDecimals);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1StringView("-0"))
        text = QStringLiteral("0");
    return text;
}

// A number of a column whose code gives no other rule.
QString numberForm(const QVariant &value)
{
    // Integers skip the 15-digit rounding, so a large Long keeps all its digits.
    if (isInteger(value))
        return QString::number(value.toLongLong());
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return significantForm(value.toDouble(), DoubleDigits, DoubleHighestFixedExponent);
}

QString booleanForm(const QVariant &value)
{
    if (isNumber(value))
        return value.toDouble() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    const QString text = value.toString();
    bool ok = false;
    // Text that parses as a number after trimming counts as that number, so " 0 " gives False. The
    // word comparisons use the untrimmed text, so " true " is returned as it is.
    const double number = text.trimmed().toDouble(&ok);
    if (ok)
        return number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    if (text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("True");
    if (text.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("False");
    return text;
}

QString dateTimeForm(const QDate &date, const QTime &time)
{
    const QLocale locale;
    QString text = locale.toString(date, QLocale::ShortFormat);
    // An invalid time or midnight adds nothing, so a date at 00:00 shows as the date alone.
    if (time.isValid() && time != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(time, QLocale::ShortFormat);
    return text;
}

QTime timeOfDay(const QString &hours, const QString &minutes, const QString &seconds, const QString &fraction)
{
    // A fraction "5" gives 500 ms. "9996" rounds to 1000 ms and is capped at 999, so the seconds
    // never carry over.
    const int ms =
            fraction.isEmpty() ? 0 : int(std::lround(QStringLiteral("0.%1").arg(fraction).toDouble() * 1000));
    // An out-of-range part such as hour 25 makes an invalid QTime, which the callers check.
    return QTime(hours.toInt(), minutes.toInt(), seconds.isEmpty() ? 0 : seconds.toInt(), std::min(ms, 999));
}

QString dateTextForm(const QString &text)
{
    static const QRegularExpression dateTime(
            QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?)?$)"));
    static const QRegularExpression timeOnly(QStringLiteral(R"(^(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?$)"));

    const QString trimmed = text.trimmed();
    if (const QRegularExpressionMatch m = dateTime.match(trimmed); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // A fourth capture means a time followed the date; a date alone stands at midnight.
        const QTime time = m.capturedLength(4) > 0
                ? timeOfDay(m.captured(4), m.captured(5), m.captured(6), m.captured(7))
                : QTime(0, 0);
        // A well-formed but impossible date such as 2023-02-30 returns the original, untrimmed
        // text.
        if (date.isValid() && time.isValid())
            return dateTimeForm(date, time);
        return text;
    }
    if (const QRegularExpressionMatch m = timeOnly.match(trimmed); m.hasMatch()) {
        const QTime time = timeOfDay(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
        if (time.isValid())
            return QLocale().toString(time, QLocale::ShortFormat);
    }
    return text;
}

// Days from 1899-12-30; the fraction is the time of day, also for days
// before that date.
QString dateSerialForm(double serial)
{
    // Serials that are not finite, or beyond ten million days, are shown as Double numbers rather
    // than dates.
    if (!std::isfinite(serial) || std::fabs(serial) > 1e7)
        return significantForm(serial, DoubleDigits, DoubleHighestFixedExponent);
    double days = std::trunc(serial);
    // The fraction is taken as a magnitude, so -1.25 gives day -1 and 21600 seconds: 1899-12-29
    // 06:00.
    qint64 seconds = std::llround(std::fabs(serial - days) * 86400.0);
    // 2.9999999 rounds to 86400 seconds. The day then moves away from zero to 3, giving 1900-01-02
    // at midnight.
    if (seconds >= 86400) {
        seconds -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    const QDate date = QDate(1899, 12, 30).addDays(qint64(days));
    return dateTimeForm(date, QTime(0, 0).addSecs(int(seconds)));
}

QString dateForm(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return dateTimeForm(value.toDate(), QTime(0, 0));
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        return dateTimeForm(dateTime.date(), dateTime.time());
    }
    case QMetaType::QTime:
        return QLocale().toString(value.toTime(), QLocale::ShortFormat);
    case QMetaType::QString:
        return dateTextForm(value.toString());
    default:
        return isNumber(value) ? dateSerialForm(value.toDouble()) : value.toString();
    }
}

} // namespace

QString plainTextForm(const QVariant &value, int daoType)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // Bytes become text only under Text or Memo. Under any other code, including LongBinary, they
    // give the empty text.
    if (isBytes(value)) {
        if (daoType == DaoType::Text || daoType == DaoType::Memo)
            return QString::fromUtf8(value.toByteArray());
        return QString();
    }

    switch (daoType) {
    case DaoType::Boolean:
        return booleanForm(value);
    case DaoType::Date:
        return dateForm(value);
    case DaoType::Double:
        if (isNumber(value))
            return significantForm(value.toDouble(), DoubleDigits, DoubleHighestFixedExponent);
        // A value under a numeric code that is not a number reaches the toString at the end
        // unchanged.
        break;
    case DaoType::Single:
        if (isNumber(value))
            return significantForm(value.toDouble(), SingleDigits, SingleHighestFixedExponent);
        break;
    case DaoType::Currency:
        if (isNumber(value))
            return currencyForm(value.toDouble());
        break;
    // This also takes Text, Memo and unknown codes when the value is numeric, so a number in a
    // Text column is still printed by numberForm.
    default:
        if (isNumber(value))
            return numberForm(value);
        break;
    }
    return value.toString();
}

QString columnText(const Recordset &rs, const QString &column, int *typeOut)
{
    // An unknown column name throws itemNotFound before any type is read.
    return columnText(rs, rs.fieldIndex(column), typeOut);
}

QString columnText(const Recordset &rs, int index, int *typeOut)
{
    // fieldType works at end-of-file but fieldValue throws noCurrentRecord there. For a column
    // with no declared type, the type comes from the current row's value.
    const int type = rs.fieldType(index);
    if (typeOut)
        *typeOut = type;
    return plainTextForm(rs.fieldValue(index), type);
}
