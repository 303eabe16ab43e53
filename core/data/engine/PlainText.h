#pragma once

#include <QString>
#include <QVariant>

// The text that a column value becomes when it is appended to an empty text.
//
// - Null: the empty text.
// - Byte, Integer, Long: plain decimal digits.
// - Double: rounded to 15 significant digits, Single to 7; trailing zeros
//   dropped. Fixed notation for magnitudes from 1E-4 up to below 1E+15
//   (Single: below 1E+7), otherwise exponent form as "1E+20" or "1.5E-07".
// - Currency: fixed notation rounded to 4 decimals, trailing zeros dropped.
//   Numbers always use the point and no grouping, whatever the locale, so
//   that the text reads back as the same number.
// - Boolean: "True" for a nonzero number, "False" for zero.
// - Date: the locale's short date, followed by a blank and the locale's
//   short time when the time is not midnight. Accepted are ISO texts
//   "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS[.fff]]" (or with 'T'), a time of day
//   alone "HH:MM[:SS[.fff]]" (shown as the time only), and numbers as day
//   serials counted from 1899-12-30 with the time as the day's fraction.
//   Any other text is kept unchanged.
// - Text and Memo: unchanged; bytes are read as UTF-8.
// - LongBinary, and bytes under any other code: the empty text, since the
//   bytes of a picture or a document are no readable text.
// A text under a numeric code is kept unchanged.
QString plainTextForm(const QVariant &value, int daoType);

class Recordset;

// A column of the current row as plain text; its type code is read first
// and, when asked for, handed back through `typeOut`.
QString columnText(const Recordset &rs, const QString &column, int *typeOut = nullptr);
QString columnText(const Recordset &rs, int index, int *typeOut = nullptr);
