/*
 * Drops every space, tab and line feed, then scans the leading number in point syntax; no number
 * there gives 0.
 */
#include "core/numbers/LeadingNumber.h"

#include "core/numbers/NumberScanner.h"

double leadingNumericValue(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            compact += c;
    }
    const std::optional<ScannedNumber> number = scanNumber(compact);
    return number ? number->value() : 0.0;
}
