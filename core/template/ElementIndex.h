#pragma once

#include <QVariant>

// Turns a collection index into a 1-based position. A number, or a text
// that reads as a decimal number (blanks around it allowed), is rounded
// half-to-even; a value outside 32 bits throws AppError 6. Anything else
// would be a key, and the collections hold no keys: AppError 5.
qint32 elementPosition(const QVariant &index);
