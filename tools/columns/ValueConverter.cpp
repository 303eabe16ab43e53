#include "tools/columns/ValueConverter.h"

#include "tools/columns/WordedFigures.h"
#include "tools/factbook/NumberParser.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

QString ValueConverter::cleanText(const QString &text)
{
    QString result;
    for (const QString &part : text.split(QStringLiteral("++"))) {
        const QString piece = part.simplified();
        if (piece.isEmpty())
            continue;
        if (!result.isEmpty()) {
            const QChar last = result.back();
            result += (last == u'.' || last == u':' || last == u';' || last == u'!' || last == u'?')
                    ? QStringLiteral(" ")
                    : QStringLiteral("; ");
        }
        result += piece;
    }
    return result;
}

QString ValueConverter::paragraphs(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\\+\\+|[\r\n\u2029]+"));
    QStringList lines;
    for (const QString &part : text.split(breaks)) {
        const QString line = part.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QStringLiteral("\r\n"));
}

namespace {

// "less than 1%" with the unit "% of population" is "less than 1": the
// unit, or its first word, taken off words that then end in a figure.
QString withoutUnit(const QString &words, const QString &trailer)
{
    if (trailer.isEmpty())
        return words;
    for (const QString &unit : {trailer, trailer.section(u' ', 0, 0)}) {
        if (unit.isEmpty() || !words.endsWith(unit, Qt::CaseInsensitive))
            continue;
        const QString rest = words.left(words.size() - unit.size()).trimmed();
        if (!rest.isEmpty() && WordedFigures::takesUnit(rest))
            return rest;
    }
    return words;
}

// "5%-6%" is the range "5-6", stored as words (the page puts the column's
// unit after them): a range is not its first figure. Empty for a text that
// is no range.
QString rangeWords(const QString &text)
{
    QString words = ValueConverter::cleanText(text.section(QStringLiteral("++"), 0, 0));
    static const QRegularExpression note(
            QStringLiteral("\\s*\\((?:[A-Za-z]+ )?\\d{4}(?:-\\d{2,4})?(?: est\\.)?\\)"));
    words.remove(note);
    // Two figures, each with the same unit or the first without one.
    static const QRegularExpression range(QStringLiteral(
            "^(\\$?\\d[\\d,.]*(?: "
            "(?:thousand|million|billion|trillion))?)\\s*([^\\d\\s$\\-\u2013][^\\d$\\-\u2013]*?)?"
            "\\s*(?:-|to|\u2013)\\s*(\\$?\\d[\\d,.]*(?: (?:thousand|million|billion|trillion))?)\\s*(.*)$"));
    const QRegularExpressionMatch match = range.match(words.trimmed());
    if (!match.hasMatch()
        || (!match.captured(2).isEmpty() && match.captured(2).trimmed() != match.captured(4).trimmed()))
        return {};
    return match.captured(1) + u'-' + match.captured(3);
}

} // namespace

QVariant ValueConverter::wordedValue(const QString &text, const QString &trailer)
{
    // The first year's words, without the estimate's note; a text that reads
    // as a number or as -1 would be shown as one, so it stays Null.
    QString words = cleanText(text.section(QStringLiteral("++"), 0, 0));
    static const QRegularExpression note(
            QStringLiteral("\\s*\\((?:[A-Za-z]+ )?\\d{4}(?:-\\d{2,4})?(?: est\\.)?\\)\\s*$"));
    words.remove(note);
    static const QRegularExpression leadingNote(QStringLiteral("^\\((?:[A-Za-z]+ )?\\d{4}(?: est\\.)?\\)\\s*"));
    words.remove(leadingNote);
    words = words.trimmed();
    if (words.isEmpty() || words.front().isDigit() || words.front() == u'-' || words.front() == u'.'
        || words.front() == u'+')
        return {};
    return withoutUnit(words, trailer);
}

QVariant ValueConverter::notAvailable(const ColumnSpec &column)
{
    if (column.canBeNegative)
        return QStringLiteral("NA");
    return column.kind == ValueKind::Short || column.kind == ValueKind::Long ? QVariant(-1) : QVariant(-1.0);
}

double ValueConverter::tidy(double value)
{
    return QString::number(value, 'g', 12).toDouble();
}

ConvertedValue ValueConverter::convert(const ColumnSpec &column, const QString &text, bool present)
{
    ConvertedValue result = read(column, text, present);
    result.worded = isNumeric(column.kind) && !result.value.isNull() && !result.isNumber();
    if (isNumeric(column.kind) && result.value.isNull())
        result.value = notAvailable(column);
    return result;
}

ConvertedValue ValueConverter::read(const ColumnSpec &column, const QString &text, bool present)
{
    ConvertedValue result;
    if (!present)
        return result;

    if (!isNumeric(column.kind)) {
        const bool lines = column.kind == ValueKind::Memo || text.contains(u'\n') || text.contains(u'\r');
        const QString clean = lines ? paragraphs(text) : cleanText(text);
        if (!clean.isEmpty()) {
            result.value = clean;
            result.outcome = ValueOutcome::Text;
        }
        return result;
    }

    const ParsedNumber parsed = NumberParser::parse(text);
    switch (parsed.kind) {
    case ParsedNumber::Kind::NoNumber:
        // "less than 1 sq km", "uninhabited": shown as the Factbook words it.
        result.value = wordedValue(text, column.trailer);
        // "not available" says what NA says.
        result.outcome = result.value.toString().startsWith(QStringLiteral("not available"), Qt::CaseInsensitive)
                ? ValueOutcome::NotAvailable
                : ValueOutcome::NoNumber;
        if (result.outcome == ValueOutcome::NotAvailable)
            result.value.clear();
        // No one lives there: a count of none, which reads "0 people" and
        // ranks as what it is rather than glue the unit to the word.
        if (result.value.toString().compare(QStringLiteral("uninhabited"), Qt::CaseInsensitive) == 0) {
            result.value = column.kind == ValueKind::Short || column.kind == ValueKind::Long ? QVariant(0)
                                                                                             : QVariant(0.0);
            result.outcome = ValueOutcome::Number;
        }
        return result;
    case ParsedNumber::Kind::NotAvailable:
        result.outcome = ValueOutcome::NotAvailable;
        return result;
    case ParsedNumber::Kind::Number:
        break;
    }

    // Only a figure followed by another can be a range.
    const bool secondFigure =
            std::any_of(parsed.unit.cbegin(), parsed.unit.cend(), [](QChar c) { return c.isDigit(); });
    if (const QString range = secondFigure ? rangeWords(text) : QString(); !range.isEmpty()) {
        result.outcome = ValueOutcome::NoNumber;
        result.value = range;
        return result;
    }
    const double value = tidy(parsed.value / column.scale);
    if (!std::isfinite(value) || (value < 0.0 && !column.canBeNegative)) {
        result.outcome = ValueOutcome::Rejected;
        result.value = wordedValue(text, column.trailer);
        return result;
    }
    switch (column.kind) {
    case ValueKind::Short:
    case ValueKind::Long: {
        const double rounded = std::round(value);
        const double low = column.kind == ValueKind::Short ? std::numeric_limits<qint16>::min()
                                                           : std::numeric_limits<qint32>::min();
        const double high = column.kind == ValueKind::Short ? std::numeric_limits<qint16>::max()
                                                            : std::numeric_limits<qint32>::max();
        if (rounded < low || rounded > high) {
            result.outcome = ValueOutcome::Rejected;
            result.value = wordedValue(text, column.trailer);
            return result;
        }
        result.value = static_cast<int>(rounded);
        break;
    }
    case ValueKind::Currency:
        // Currency keeps four decimals.
        result.value = std::round(value * 10000.0) / 10000.0;
        break;
    default:
        result.value = value;
        break;
    }
    result.outcome = ValueOutcome::Number;
    return result;
}
