#pragma once

#include <QString>
#include <QVariant>

// A tree node's tag as the 32-bit country Id that the page query takes.
// Numbers (and texts holding one) round half to even; Null (94), values that
// are no number (13) and values beyond 32 bits (6) throw AppError.
// rowName, the country's name as the tree shows it, goes into the error's
// description with the column and the value, so that the box says where.
qint32 countryIdFromTag(const QVariant &tag, const QString &rowName = QString());
