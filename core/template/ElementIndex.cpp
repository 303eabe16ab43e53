/*
 * Any numeric variant rounds to a position through roundToInt32; any non-number is refused as
 * InvalidArgument.
 */
#include "core/template/ElementIndex.h"

#include "core/errors/ClassicError.h"
#include "core/numbers/VariantNumber.h"

qint32 elementPosition(const QVariant &index)
{
    const std::optional<double> number = numberFromVariant(index);
    if (!number)
        throw classicError(ErrorNumber::InvalidArgument);
    return roundToInt32(*number);
}
