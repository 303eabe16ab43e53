/*
 * Turns Factbook texts into what the viewer shows and stores. paragraphs and shownText normalize a
 * text and strip a name it repeats; yearTexts splits a fact into the texts of its years.
 * typeFigures looks at a whole column's shown texts and makes it a column of figures in one unit,
 * or leaves it as it is. figure then reads one value, and keptFromNA keeps a real -1 as text.
 * ColumnCatalog::derive and FactYears call them in that order.
 */
#include "tools/columns/ValueConverter.h"

#include "core/numbers/LeadingNumber.h"
#include "tools/columns/ColumnCatalog.h"
#include "tools/factbook/FactbookOutline.h"
#include "tools/factbook/HtmlText.h"
#include "tools/factbook/NumberParser.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Shares of a column's texts that make it a column of figures.
constexpr int FiguresOutOfFive = 4;

// "thousand", "million", ...: the Factbook writes such figures in words.
bool hasScaleWord(const QString &text)
{
    // Matches a number token followed by a scale word at the start, e.g. "12.5 billion kWh".
    static const QRegularExpression word(QStringLiteral("^\\S*\\d\\s+(thousand|million|billion|trillion)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text.trimmed()).hasMatch();
}

QString unitKey(const QString &unit)
{
    return unit.simplified().toLower();
}

} // namespace

QString ValueConverter::cleanText(const QString &text)
{
    QString result;
    // Example: "first++second" gives "first; second", while "ends.++Next" gives "ends. Next",
    // since the piece before already ends with a punctuation mark.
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
    // "++", CR, LF and U+2029 all split paragraphs; blank pieces are dropped and the rest joined
    // by CRLF.
    static const QRegularExpression breaks(QStringLiteral("\\+\\+|[\r\n\u2029]+"));
    QStringList lines;
    for (const QString &part : text.split(breaks)) {
        const QString line = part.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QStringLiteral("\r\n"));
}

double ValueConverter::tidy(double value)
{
    // Rounding to 12 significant digits drops binary noise, e.g. 0.1 + 0.2 reads back as 0.3.
    return QString::number(value, 'g', 12).toDouble();
}

QString ValueConverter::shownText(const ColumnSpec &column, const QString &text, bool html)
{
    QString shown = paragraphs(html ? HtmlText::toPlain(text) : text);
    // "arable land: 16.6%", "note: the president is ...", "description: two bands".
    const QString name = ColumnCatalog::nameInText(column);
    // Stripped only when a colon follows the name: "description: two bands" gives "two bands",
    // while a text merely starting with the word stays whole.
    if (!name.isEmpty() && shown.startsWith(name, Qt::CaseInsensitive)
        && shown.mid(name.size()).trimmed().startsWith(u':'))
        shown = shown.mid(name.size()).trimmed().mid(1).trimmed();
    if (column.figures())
        shown = keptFromNA(shown);
    return shown;
}

QList<QPair<int, QString>> ValueConverter::yearTexts(const SlotText &slot, bool html)
{
    QList<QPair<int, QString>> texts;
    // The newer layout gives its years directly; a slot with no year gives an empty list.
    if (html) {
        if (slot.year <= 0)
            return texts;
        texts.append({slot.year, slot.text});
        texts.append(slot.earlier);
        return texts;
    }
    // "(2014 est.)", "(July 2015 est.)", "(2012)": every part must name its year.
    static const QRegularExpression yearNote(
            QStringLiteral("\\((?:[A-Za-z]+ )?((?:19|20)\\d\\d)(?: est\\.)?\\)"));
    const QStringList parts = slot.text.split(QStringLiteral("++"));
    for (const QString &part : parts) {
        const QRegularExpressionMatch match = yearNote.match(part);
        // One part without a year note empties the whole result, so a text with partial years is
        // treated as a single year.
        if (!match.hasMatch())
            return {};
        texts.append({match.captured(1).toInt(), part.trimmed()});
    }
    return texts;
}

void ValueConverter::typeFigures(ColumnSpec &column, const QStringList &shown)
{
    int given = 0;
    int numbers = 0;
    int money = 0;
    QHash<QString, int> units;
    QHash<QString, QString> unitText;
    bool scaled = false;
    for (const QString &text : shown) {
        if (text.isEmpty())
            continue;
        const ParsedNumber parsed = NumberParser::parse(text);
        // "not available" texts count neither as given nor as numbers.
        if (parsed.kind == ParsedNumber::Kind::NotAvailable)
            continue;
        ++given;
        if (parsed.kind != ParsedNumber::Kind::Number || !std::isfinite(parsed.value))
            continue;
        ++numbers;
        const QString key = unitKey(parsed.unit);
        ++units[key];
        unitText.insert(key, parsed.unit.simplified());
        if (text.trimmed().startsWith(u'$') || text.trimmed().startsWith(QStringLiteral("-$")))
            ++money;
        scaled = scaled || hasScaleWord(text.trimmed().remove(u'$'));
    }
    // Example: with 10 texts given, 8 numbers pass (40 is not below 40) but 7 do not (35 < 40).
    if (numbers == 0 || numbers * 5 < given * FiguresOutOfFive)
        return;
    const auto most = std::max_element(units.cbegin(), units.cend());
    // Units are compared by unitKey, so the spelling and case of a unit do not split its count.
    if (*most * 5 < numbers * FiguresOutOfFive)
        return;
    column.kind = ValueKind::Double;
    column.unit = unitText.value(most.key());
    // "$" only when more than half of the numbers start with "$" or "-$".
    column.prefix = money * 2 > numbers ? QStringLiteral("$") : QString();
    column.scaleWords = scaled;
}

std::optional<double> ValueConverter::figure(const ColumnSpec &column, const QString &shown)
{
    if (!column.figures())
        return std::nullopt;
    // The first line: the figure's; rare parts may follow it.
    QString text = shown.section(QStringLiteral("\r\n"), 0, 0);
    // keptFromNA may have swapped the leading hyphen for U+2212; it is turned back so that the
    // parser reads the sign.
    text.replace(QChar(0x2212), u'-');
    const ParsedNumber parsed = NumberParser::parse(text);
    // A number in another unit gives no figure rather than a wrong value.
    if (parsed.kind != ParsedNumber::Kind::Number || !std::isfinite(parsed.value)
        || unitKey(parsed.unit) != unitKey(column.unit))
        return std::nullopt;
    return tidy(parsed.value);
}

QString ValueConverter::keptFromNA(const QString &text)
{
    // Only a value reading exactly -1 changes: its hyphen becomes U+2212, so that the text is not
    // taken for the -1 that stands for "not available".
    if (text.startsWith(u'-') && leadingNumericValue(text) == -1.0)
        return QChar(0x2212) + text.mid(1);
    return text;
}
