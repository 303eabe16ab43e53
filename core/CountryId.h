#pragma once

#include <QVariant>

// A tree node's tag as the 32-bit country Id that the page query takes.
// Numbers (and texts holding one) round half to even; Null (94), values that
// are no number (13) and values beyond 32 bits (6) throw AppError.
qint32 countryIdFromTag(const QVariant &tag);
