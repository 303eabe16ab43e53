#pragma once

#include <QLocale>
#include <QString>

// Turns a column's value text into the text of a row's value column, by the
// column's data-type code (DaoType: Integer, Single and Double get the number
// pattern, Currency a dollar sign before it) and the field's decimals and
// unit text.
class ValueFormatter
{
public:
    // The value column's text: display form, one blank, trailer. A text whose
    // leading number is -1 shows as "NA", whatever the type. Throws
    // AppError(5) for a negative precision, for every type code.
    static QString format(int typeCode, const QString &text, qint16 precision, const QString &trailer,
                          const QLocale &locale = QLocale());

    // "###,###,###,###,##0[.000]" applied to a text: rounded half away from
    // zero on the text's decimal digits, grouped by threes with the locale's
    // separators, exactly `precision` decimals. The text reads as a number in
    // point form (sign, digits, one point, optional exponent) or else in the
    // locale's own form; blanks before and after it are disregarded. A text
    // that does not read as a number comes back unchanged, and so does one
    // whose exponent is beyond any stored value (above 1000 in size).
    // Throws AppError(5) for a precision outside 0..32767.
    static QString applyNumberPattern(const QString &text, int precision, const QLocale &locale = QLocale());
};
