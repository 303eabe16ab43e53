/*
 * Reads a decimal number from the start of a text in one left-to-right pass: a sign, integer
 * digits with any group separators checked for three-digit runs, a decimal part, then an exponent.
 * The result keeps the digit strings, sign, exponent and the count of characters used.
 * scanWholeNumber accepts only a number that spans the whole text. value() turns the parts back
 * into a C-form string for strtod, so long digit runs need no arithmetic here.
 */
#include "core/numbers/NumberScanner.h"

#include <QByteArray>

#include <cstdlib>

namespace {

// Far beyond the exponent of any double, small enough never to overflow.
constexpr qint64 ExponentCap = 1'000'000;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Advances `pos` past the first non-empty mark of `marks` found there.
bool skipMark(QStringView text, qsizetype &pos, const QStringList &marks)
{
    for (const QString &mark : marks) {
        // An empty mark would match anywhere while using up nothing, so it is passed over.
        if (!mark.isEmpty() && text.mid(pos).startsWith(mark)) {
            pos += mark.size();
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<ScannedNumber> scanNumber(QStringView text, const NumberSyntax &syntax)
{
    ScannedNumber number;
    qsizetype pos = 0;
    // Minus is tried before plus; a lone sign with no digits after it still gives no number below.
    if (skipMark(text, pos, syntax.minus))
        number.negative = true;
    else
        skipMark(text, pos, syntax.plus);

    // Integer part, with the lengths of the digit runs between separators.
    qsizetype run = 0;
    bool grouped = false;
    while (pos < text.size()) {
        if (isDigit(text[pos])) {
            number.integerDigits += text[pos++];
            ++run;
        } else if (!syntax.group.isEmpty() && !number.integerDigits.isEmpty()
                   && text.mid(pos).startsWith(syntax.group) && pos + syntax.group.size() < text.size()
                   && isDigit(text[pos + syntax.group.size()])) {
            // A separator counts only between two digits, so in "1," the number ends before the
            // comma. The first run may hold one to three digits and every later run exactly three:
            // "1,234" is valid, "1234,567" is not (run 4). The digits are read either way.
            if (run > 3 || (grouped && run != 3))
                number.groupsValid = false;
            grouped = true;
            run = 0;
            pos += syntax.group.size();
        } else {
            break;
        }
    }
    // The last run must be three as well: "12,34" is read as 1234 but marked invalid.
    if (grouped && run != 3)
        number.groupsValid = false;

    if (text.mid(pos).startsWith(syntax.decimal)) {
        qsizetype after = pos + syntax.decimal.size();
        while (after < text.size() && isDigit(text[after]))
            number.fractionDigits += text[after++];
        if (!number.fractionDigits.isEmpty() || syntax.pointWithoutDigits)
            pos = after;
    }
    // ".5" is a number with an empty integer part; a lone point or sign is not.
    if (number.integerDigits.isEmpty() && number.fractionDigits.isEmpty())
        return std::nullopt;

    // The exponent uses its own cursor, so "5e" or "5e+" leave the length at 1, just after the 5.
    qsizetype exponentPos = pos;
    if (skipMark(text, exponentPos, syntax.exponent)) {
        bool negative = false;
        if (skipMark(text, exponentPos, syntax.minus))
            negative = true;
        else
            skipMark(text, exponentPos, syntax.plus);
        const qsizetype start = exponentPos;
        qint64 exponent = 0;
        while (exponentPos < text.size() && isDigit(text[exponentPos])) {
            // Capping at each digit keeps a huge exponent such as "1e99999999999" from overflowing
            // qint64; it still lies far outside the range of a double.
            exponent = qMin(exponent * 10 + (text[exponentPos].unicode() - '0'), ExponentCap);
            ++exponentPos;
        }
        if (exponentPos > start) {
            number.exponent = negative ? -exponent : exponent;
            pos = exponentPos;
        }
    }
    number.length = pos;
    return number;
}

std::optional<ScannedNumber> scanWholeNumber(QStringView text, const NumberSyntax &syntax)
{
    std::optional<ScannedNumber> number = scanNumber(text, syntax);
    // A number followed by anything, even a blank, is rejected.
    if (number && number->length != text.size())
        return std::nullopt;
    return number;
}

double ScannedNumber::value() const
{
    // strtod reads the point in the C locale, which Qt keeps for numbers.
    const QString text = (negative ? QStringLiteral("-") : QString())
            + (integerDigits.isEmpty() ? QStringLiteral("0") : integerDigits) + QLatin1Char('.') + fractionDigits
            + QLatin1Char('e') + QString::number(exponent);
    // For example, "7" becomes "7.e0" and "-.5E3" becomes "-0.5e3"; strtod reads both, with the
    // point in C form.
    const QByteArray bytes = text.toLatin1();
    return std::strtod(bytes.constData(), nullptr);
}
