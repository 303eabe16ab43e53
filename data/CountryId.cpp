/*
 * Null and invalid tags are refused first, as InvalidUseOfNull; a value that is not a number is a
 * TypeMismatch.
 */
#include "data/CountryId.h"

#include "app/ClassicError.h"
#include "app/VariantNumber.h"

qint32 countryIdFromTag(const QVariant &tag)
{
    if (tag.isNull() || !tag.isValid())
        throw classicError(ErrorNumber::InvalidUseOfNull);
    const std::optional<double> number = numberFromVariant(tag);
    if (!number)
        throw classicError(ErrorNumber::TypeMismatch);
    return roundToInt32(*number);
}
