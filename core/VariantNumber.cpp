/*
 * Turns a variant into a double only when it plainly holds a number. Numeric types convert
 * directly and booleans give -1 or 0. Strings must be wholly one decimal number once spaces and
 * tabs are trimmed, so " 3.5e2 " gives 350 and "3.5 kg" gives none. Every other type, an empty
 * variant included, gives none. roundToInt32 rounds a double to a 32-bit integer or throws.
 */
#include "core/VariantNumber.h"

#include "core/ClassicError.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The whole text must be one decimal number, point as separator.
std::optional<double> numberFromText(const QString &text)
{
    QByteArray s;
    s.reserve(text.size());
    for (QChar c : text)
        s.append(c.unicode() < 128 ? char(c.unicode()) : '\x7f');

    qsizetype i = 0;
    qsizetype n = s.size();
    while (i < n && isBlank(s[i]))
        ++i;
    while (n > i && isBlank(s[n - 1]))
        --n;
    const qsizetype start = i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        if (isDigit(s[i]))
            ++digits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        const qsizetype expStart = i;
        while (i < n && isDigit(s[i]))
            ++i;
        // An e without exponent digits makes the whole text no number: "1e" gives none.
        if (i == expStart)
            return std::nullopt;
    }
    // Any text left after the number refuses it.
    if (i != n)
        return std::nullopt;
    const QByteArray number = s.mid(start, n - start);
    return std::strtod(number.constData(), nullptr);
}

} // namespace

std::optional<double> numberFromVariant(const QVariant &index)
{
    switch (index.typeId()) {
    case QMetaType::Bool:
        // True counts as -1, as in the platform's own conversions.
        return index.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return index.toDouble();
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return numberFromText(index.toString());
    default:
        return std::nullopt;
    }
}


qint32 roundToInt32(double value)
{
    // nearbyint follows the default rounding mode: a half goes to the even neighbour.
    const double rounded = std::nearbyint(value);
    // NaN, infinities and values that round outside qint32 throw the Overflow error instead of
    // converting; 2147483647.6, which rounds to 2147483648, is one of them.
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<qint32>::min())
        || rounded > double(std::numeric_limits<qint32>::max()))
        throw classicError(ErrorNumber::Overflow);
    return qint32(rounded);
}
