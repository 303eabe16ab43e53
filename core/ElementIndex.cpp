/*
 * Turns a collection index into a position, throwing InvalidArgument when the index holds no
 * number.
 */
#include "core/ElementIndex.h"

#include "core/ClassicError.h"
#include "core/VariantNumber.h"

qint32 elementPosition(const QVariant &index)
{
    const std::optional<double> number = numberFromVariant(index);
    if (!number)
        throw classicError(ErrorNumber::InvalidArgument);
    return roundToInt32(*number);
}
