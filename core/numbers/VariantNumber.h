#pragma once

#include <QVariant>

#include <optional>

// The number a value holds: a number, or a text that is one decimal number
// (point as separator, blanks around it allowed). True counts as -1 and
// false as 0. Anything else holds no number.
std::optional<double> numberFromVariant(const QVariant &value);

// Rounds half to even; outside 32 bits throws AppError 6 (overflow).
qint32 roundToInt32(double value);
