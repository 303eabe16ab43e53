#include "core/numbers/VariantNumber.h"

#include "core/errors/ClassicError.h"
#include "core/numbers/NumberScanner.h"

#include <cmath>
#include <limits>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The whole text, blanks around it aside, must be one decimal number.
std::optional<double> numberFromText(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    const std::optional<ScannedNumber> number = scanWholeNumber(QStringView(text).mid(from, to - from));
    return number ? std::optional<double>(number->value()) : std::nullopt;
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
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<qint32>::min())
        || rounded > double(std::numeric_limits<qint32>::max()))
        throw classicError(ErrorNumber::Overflow);
    return qint32(rounded);
}
