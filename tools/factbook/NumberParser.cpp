/*
 * Reads the leading figure of a Factbook value text. firstSegment picks the newest of the
 * "++"-separated values, leadingNoteLength skips a year note before the figure, parse takes up to
 * three dollar and sign characters, hands the digits to scanNumber, applies a following scale
 * word, and unitOf cuts what remains down to the unit.
 */
#include "tools/factbook/NumberParser.h"

#include "core/numbers/NumberScanner.h"

#include <QRegularExpression>

#include <cmath>

namespace {

QStringView firstSegment(QStringView text)
{
    // "++" separates the yearly values (and notes); the newest comes first.
    qsizetype from = 0;
    // Empty segments are passed over: "++ $5 ++ $4" gives "$5". An empty or all-blank text ends
    // with from past its size and yields an empty view.
    while (from <= text.size()) {
        qsizetype next = text.indexOf(u"++", from);
        if (next < 0)
            next = text.size();
        const QStringView segment = text.mid(from, next - from).trimmed();
        if (!segment.isEmpty())
            return segment;
        from = next + 2;
    }
    return {};
}

double scaleWord(QStringView word)
{
    if (word.compare(u"thousand", Qt::CaseInsensitive) == 0)
        return 1e3;
    if (word.compare(u"million", Qt::CaseInsensitive) == 0)
        return 1e6;
    if (word.compare(u"billion", Qt::CaseInsensitive) == 0)
        return 1e9;
    if (word.compare(u"trillion", Qt::CaseInsensitive) == 0)
        return 1e12;
    return 0.0;
}

// The unit ends at whichever of " (" or ";" comes first: "sq km (2020 est.)" gives "sq km".
QString unitOf(QStringView rest)
{
    qsizetype end = rest.size();
    for (const QStringView stop : {QStringView(u" ("), QStringView(u";")}) {
        const qsizetype at = rest.indexOf(stop);
        if (at >= 0 && at < end)
            end = at;
    }
    return rest.left(end).trimmed().toString();
}

// The newer layout sometimes puts the estimate's year first: "(2017 est.) 77.9".
qsizetype leadingNoteLength(QStringView text)
{
    // Matches "(2017 est.)" or "(July 2021 est.)" together with the blanks after it; the length
    // returned is where parsing starts.
    static const QRegularExpression note(
            QStringLiteral("^\\(\\s*(?:[A-Za-z]+\\s+)?\\d{4}(?:\\s+est\\.)?\\s*\\)\\s*"));
    const QRegularExpressionMatch match = note.match(text);
    return match.hasMatch() ? match.capturedLength() : 0;
}

} // namespace

ParsedNumber NumberParser::parse(QStringView text)
{
    ParsedNumber result;
    const QStringView s = firstSegment(text);
    qsizetype pos = leadingNoteLength(s);
    bool negative = false;
    // Signs and the dollar come in either order: "-$1.2 billion", "$-1.2 billion".
    for (int i = 0; i < 3 && pos < s.size(); ++i) {
        const QChar c = s[pos];
        if (c == u'$') {
            ++pos;
        } else if (c == u'-' || c == u'+' || c == u'\u2212') {
            // A later sign overrides an earlier one, so "-+5" reads as positive 5.
            negative = c != u'+';
            ++pos;
        } else {
            break;
        }
    }

    // "NA" counts only as a whole word: "NA%" is not available with unit "%", while "NATO" falls
    // through to the number scan.
    if (s.mid(pos).startsWith(u"NA") && (pos + 2 == s.size() || !s[pos + 2].isLetter())) {
        result.kind = ParsedNumber::Kind::NotAvailable;
        result.unit = unitOf(s.mid(pos + 2));
        return result;
    }

    // Commas group the thousands; a point ends the number unless a digit
    // follows it ("5." is 5 followed by a full stop).
    NumberSyntax syntax;
    syntax.group = QStringLiteral(",");
    // The signs were taken above, so the scanner gets no sign or exponent markers of its own.
    syntax.minus.clear();
    syntax.plus.clear();
    syntax.exponent.clear();
    syntax.pointWithoutDigits = false;
    const std::optional<ScannedNumber> number = scanNumber(s.mid(pos), syntax);
    if (!number)
        return result;
    double value = number->value();
    if (!std::isfinite(value))
        return result;
    pos += number->length;

    QStringView rest = s.mid(pos);
    const QStringView afterBlanks = rest.trimmed();
    qsizetype wordEnd = 0;
    while (wordEnd < afterBlanks.size() && afterBlanks[wordEnd].isLetter())
        ++wordEnd;
    // A scale word counts only after a blank: "1.2 billion" gives 1.2e9, while "5million" keeps 5
    // with unit "million", and "3 millions" keeps 3 with unit "millions".
    if (const double scale = scaleWord(afterBlanks.left(wordEnd)); scale > 0.0 && rest.startsWith(u' ')) {
        value *= scale;
        rest = afterBlanks.mid(wordEnd);
    }

    result.kind = ParsedNumber::Kind::Number;
    result.value = negative ? -value : value;
    result.unit = unitOf(rest);
    return result;
}
