#pragma once

#include <QVariant>

// A tree node's tag as the 32-bit country Id that the page query takes.
// Whole numbers (and texts holding one) convert, others round half to even;
// Null, non-numbers and values beyond 32 bits throw AppError.
qint32 countryIdFromTag(const QVariant &tag);
