#pragma once

#include "core/errors/AppError.h"

// The description that users of the platform know for an error number,
// e.g. 9 "Subscript out of range"; unknown numbers get a generic text.
QString classicErrorDescription(int number);

// An AppError carrying the number and its classic description.
AppError classicError(int number);
