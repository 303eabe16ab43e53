#include "data/CountryId.h"

#include "app/AppError.h"

#include <cmath>
#include <limits>

namespace {

qint32 fromDouble(double value)
{
    if (!std::isfinite(value))
        throw AppError(ErrorNumber::Overflow, QStringLiteral("Overflow"));
    const double rounded = std::nearbyint(value);
    if (rounded < double(std::numeric_limits<qint32>::min())
        || rounded > double(std::numeric_limits<qint32>::max()))
        throw AppError(ErrorNumber::Overflow, QStringLiteral("Overflow"));
    return qint32(rounded);
}

} // namespace

qint32 countryIdFromTag(const QVariant &tag)
{
    if (tag.isNull() || !tag.isValid())
        throw AppError(94, QStringLiteral("Invalid use of Null"));
    switch (tag.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool: {
        bool ok = false;
        const qlonglong value = tag.toLongLong(&ok);
        if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
            throw AppError(ErrorNumber::Overflow, QStringLiteral("Overflow"));
        return qint32(value);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(tag.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        const double value = tag.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw AppError(13, QStringLiteral("Type mismatch"));
        return fromDouble(value);
    }
    default:
        throw AppError(13, QStringLiteral("Type mismatch"));
    }
}
