/*
 * Reads the number a text starts with, ignoring spaces, tabs and newlines anywhere in it. It takes
 * an optional sign, digits with at most one point, and an exponent only when digits follow the e,
 * so "1 234.5kg" gives 1234.5 and "2e" gives 2.
 */
#include "core/LeadingNumber.h"

#include <QByteArray>

#include <cstdlib>

double leadingNumericValue(const QString &text)
{
    QByteArray s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue;
        // Anything outside ASCII ends the number anyway.
        s.append(c.unicode() < 128 ? char(c.unicode()) : '\x7f');
    }

    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    while (i < n) {
        if (s[i] >= '0' && s[i] <= '9') {
            ++digits;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    // No digit before the stop gives 0, also for a bare sign or point.
    if (digits == 0)
        return 0.0;
    qsizetype end = i;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && s[j] >= '0' && s[j] <= '9')
            ++j;
        if (j > expStart)
            end = j;
    }
    // strtod follows the C locale here: the point is the separator.
    const QByteArray number = s.left(end);
    return std::strtod(number.constData(), nullptr);
}
