/*
 * Turns a tree node's tag into a country Id. Null or invalid tags and non-numbers throw, and other
 * values are rounded by roundToInt32.
 */
#include "core/CountryId.h"

#include "core/ClassicError.h"
#include "core/VariantNumber.h"

qint32 countryIdFromTag(const QVariant &tag)
{
    if (tag.isNull() || !tag.isValid())
        throw classicError(ErrorNumber::InvalidUseOfNull);
    const std::optional<double> number = numberFromVariant(tag);
    if (!number)
        throw classicError(ErrorNumber::TypeMismatch);
    return roundToInt32(*number);
}
