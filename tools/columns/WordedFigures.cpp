/*
 * Decides whether a column's figures can be stored as plain numbers in one unit at one precision
 * and, when they cannot, turns the column into one whose figures are texts carrying their own
 * digits, scale word and unit. read() measures how the values fare at a precision, needed() weighs
 * that against the column's own request and its facts in words, and storeInWords() moves the unit
 * and "$" out of the column spec. text(), wordedText() and sameReading() then build texts from the
 * fields storeInWords() set, so that call comes first for a column in words.
 */
#include "tools/columns/WordedFigures.h"

#include "core/numbers/LeadingNumber.h"
#include "core/numbers/ScaleWords.h"
#include "core/page/ValueFormatter.h"
#include "tools/columns/UnitChooser.h"
#include "tools/columns/ValueConverter.h"
#include "tools/factbook/NumberParser.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// The importer writes every figure the same way, whatever the machine's locale.
const QLocale &figureLocale()
{
    // One fixed English (US) locale, so figures get "," between thousands and "." before decimals
    // on any machine.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

} // namespace

// Zeros and non-finite values are counted nowhere. Example at precision 0: 1.26 shows as "1",
// which is 0.26 away, more than 1 % of 1.26, so it counts as lost; at precision 3, 25676 shows as
// "25676.000" and counts as padded.
FigureReading WordedFigures::read(const QList<double> &values, int precision)
{
    FigureReading reading;
    for (const double value : values) {
        if (value == 0.0 || !std::isfinite(value))
            continue;
        // The page shows -1 as NA.
        if (value == -1.0) {
            ++reading.lost;
            continue;
        }
        if (UnitChooser::belowResolution(value, precision)) {
            ++reading.belowResolution;
            ++reading.lost;
            continue;
        }
        const QString shown = QString::number(std::fabs(value), 'f', precision);
        if (precision > 0 && std::fabs(value) >= 1000.0 && shown.endsWith(u'0'))
            ++reading.paddedLarge;
        // A shown figure more than 1 % of the value away from it counts as lost.
        if (std::fabs(shown.toDouble() - std::fabs(value)) > 0.01 * std::fabs(value))
            ++reading.lost;
    }
    return reading;
}

// Any explicit request, loss or padding decides at once; otherwise only a column with a unit after
// its figures can have a fact in words with that unit glued wrongly after it.
bool WordedFigures::needed(const ColumnSpec &column, const FigureReading &reading, const QList<QVariant> &worded)
{
    if (column.words || reading.lost > 0 || reading.paddedLarge > 0)
        return true;
    if (column.trailer.isEmpty())
        return false;
    for (const QVariant &value : worded) {
        // Only texts are checked: a worded fact that does not end in a figure, such as a sentence,
        // would read badly with the unit after it.
        if (value.typeId() == QMetaType::QString && !takesUnit(value.toString()))
            return true;
    }
    return false;
}

// The text carries its own digits and scale, so the column keeps no decimals and no scale of its
// own (scale 1, precision 0), and the emptied trailer leaves nothing in the template to glue after
// it.
void WordedFigures::storeInWords(ColumnSpec &column)
{
    column.words = true;
    if (column.kind == ValueKind::Currency) {
        column.wordsPrefix = QStringLiteral("$");
        column.kind = ValueKind::Double;
    }
    column.wordsUnit = column.trailer;
    column.trailer.clear();
    column.precision = 0;
    column.scale = 1.0;
}

QString WordedFigures::text(const ColumnSpec &column, double value)
{
    ScaleWords::Style style;
    style.prefix = column.wordsPrefix;
    style.unit = column.wordsUnit;
    // Larger units on offer mean the Factbook writes scale words here;
    // elsewhere (areas, people) it writes figures in full.
    style.wordsFrom = column.units.size() > 1 ? 1e6 : std::numeric_limits<double>::infinity();
    QString text = ScaleWords::format(value, figureLocale(), style);
    // The page shows a text that starts with -1 as NA; the minus sign
    // U+2212 keeps a real -1 ("-1 %") a figure.
    if (text.startsWith(u'-') && leadingNumericValue(text) == -1.0)
        text[0] = QChar(0x2212);
    return text;
}

// Example: the words "less than 1" with the unit "%" become "less than 1 %"; "NA" and words that
// end in no figure come back as they are.
QString WordedFigures::wordedText(const ColumnSpec &column, const QString &words)
{
    if (column.wordsUnit.isEmpty() || !takesUnit(words) || words == u"NA")
        return words;
    return words + u' ' + column.wordsUnit;
}

// A parsed number is brought into the column's unit by dividing by its scale (scale 1e6 turns
// 68020000000 into 68020) and tidied before formatting.
QString WordedFigures::sameReading(const ColumnSpec &column, const QString &text)
{
    const ParsedNumber parsed = NumberParser::parse(text);
    if (parsed.kind == ParsedNumber::Kind::Number && std::isfinite(parsed.value)) {
        const double value = ValueConverter::tidy(parsed.value / column.scale);
        if (column.words)
            return WordedFigures::text(column, value);
        // Twelve significant digits, the same as tidy(), then laid out at the column's precision
        // in the fixed locale.
        QString figure = ValueFormatter::applyNumberPattern(QString::number(value, 'g', 12), column.precision,
                                                            figureLocale());
        if (column.kind == ValueKind::Currency)
            figure.prepend(u'$');
        return column.trailer.isEmpty() ? figure : figure + u' ' + column.trailer;
    }
    // Removes estimate notes such as " (2023 est.)", " (July 2015 est.)" or " (2019)"; the rest of
    // the text is kept.
    static const QRegularExpression estimate(QStringLiteral("\\s*\\((?:[A-Za-z]+ )?\\d{4}(?: est\\.)?\\)"));
    QString words = ValueConverter::cleanText(text);
    words.remove(estimate);
    return words.simplified();
}

bool WordedFigures::hasScaleWord(const QString &text)
{
    // The scale word must follow a digit and a single space: "1.2 million" matches, "million
    // people" does not.
    static const QRegularExpression word(QStringLiteral("\\d (thousand|million|billion|trillion)\\b"));
    return word.match(text).hasMatch();
}

bool WordedFigures::takesUnit(const QString &words)
{
    // "<0.001" and "NA" are the importer's own, and read with a unit; a
    // sentence that happens to end in a figure does not.
    constexpr qsizetype LongestPhrase = 40;
    // The empty test comes first so back() is never read on an empty string; a figure-ending text
    // longer than forty characters counts as a sentence.
    return words.isEmpty() || words == u"NA" || (words.back().isDigit() && words.size() <= LongestPhrase);
}
