/*
 * Measures how much of a Factbook tree an import's pages show, reading those pages back from the
 * written template and database rather than from the importer's catalog. For each entity,
 * readPages pools the values of all its rows into a Pages: normalised to plain lower-case text,
 * each line and each text after a colon added on its own, and the leading figures kept with their
 * units. partsOf splits each field into part texts, keeping only the newest year of a field given
 * by year. measure then checks each part by text (partText, hasText) and by figure (hasFigure),
 * counting entity-field pairs shown in part and in whole. text formats those totals for the
 * summary.
 */
#include "tools/import/PageCoverage.h"

#include "core/errors/AppError.h"
#include "core/page/PageContent.h"
#include "core/template/TemplateReader.h"
#include "core/template/clsItemCol.h"
#include "tools/factbook/EntityReader.h"
#include "tools/factbook/HtmlText.h"
#include "tools/factbook/NumberParser.h"
#include "tools/files/ImportError.h"
#include "tools/import/FactbookImporter.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Texts shorter than this count only as a whole row's value: "no" or "yes"
// lie inside almost any text.
constexpr qsizetype ShortestInside = 12;
// A relative tolerance: a page figure matches when it lies within half a per cent of the
// Factbook's, so 1000 matches 1004 but not 1006.
constexpr double FigureTolerance = 0.005;

QString normalised(const QString &text)
{
    // Markup is stripped only when present, and "++", the 2015 layout's separator between years,
    // becomes a space. Then whitespace is collapsed and case dropped, so both sides compare on the
    // same footing.
    QString plain = HtmlText::hasMarkup(text) ? HtmlText::toPlain(text) : text;
    plain.replace(QStringLiteral("++"), QStringLiteral(" "));
    return plain.simplified().toLower();
}

// A normalised text without an estimate note at its end or start.
QString withoutNote(QString text)
{
    // Works on normalised, lower-case text. It removes a trailing "(2015 est.)", "(july 2015
    // est.)" or "(2014/15)", and a leading note of the same form but without a year range.
    static const QRegularExpression note(
            QStringLiteral("\\s*\\((?:[a-z]+ )?\\d{4}(?:[-/]\\d{2,4})?(?: est\\.)?\\)\\s*$"));
    static const QRegularExpression leadingNote(QStringLiteral("^\\((?:[a-z]+ )?\\d{4}(?: est\\.)?\\)\\s*"));
    text.remove(note);
    text.remove(leadingNote);
    return text;
}

// A part's text as a page would carry it: without an estimate note at its
// end or start, and without the part's name written before it
// ("arable land: 16.6%", "note: ...").
QString partText(const QString &text, const QString &part)
{
    QString result = withoutNote(normalised(text));
    // The last colon-separated piece of the part name is tried first, then "note", and a name is
    // cut only when a colon follows it. Part "arable land" with text "Arable land: 16.6% (2011
    // est.)" gives "16.6%".
    for (const QString &name : {part.section(u':', -1).trimmed().toLower(), QStringLiteral("note")}) {
        if (!name.isEmpty() && result.startsWith(name + u':'))
            result = result.mid(name.size() + 1).trimmed();
    }
    return result;
}

// A figure of fewer digits ("18", "2.5") is too often another fact's too:
// it counts only in the very same unit.
constexpr int FewestDigits = 3;

int significantDigits(double value)
{
    // Prints up to 12 digits, drops the point and any exponent, then strips leading and trailing
    // zeros. So 2.5 gives 2, 1200 gives 2, 0.00345 gives 3 and 1.5e+20 gives 2. Zero and
    // non-finite values give 0.
    if (value == 0.0 || !std::isfinite(value))
        return 0;
    QString digits = QString::number(std::fabs(value), 'g', 12).remove(u'.');
    const qsizetype exponent = digits.indexOf(u'e');
    if (exponent >= 0)
        digits.truncate(exponent);
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return int(digits.size());
}

// "% of GDP" is "%", "sq km" is "sq".
QString unitWord(const QString &unit)
{
    return unit.section(u' ', 0, 0).toLower();
}

// One entity's pages: every row's value, and the figures they show.
struct Pages
{
    // Whole row texts, normalised, both with and without their estimate note, for exact lookup.
    QSet<QString> values;
    // Full row texts kept for the substring search of longer parts.
    QStringList longValues;
    struct Figure
    {
        double value;
        QString unit; // lower case
    };
    QList<Figure> figures;

    // A row adds its whole text, each of its lines, and each line's text after its first colon, so
    // a part written as "name: value" on one line of a row still matches. A leading "<" or ">" is
    // dropped before the leading figure is parsed, and zero figures are not kept.
    void add(const QString &value)
    {
        const QString text = normalised(value);
        if (text.isEmpty())
            return;
        values.insert(text);
        values.insert(withoutNote(text));
        longValues << text;
        const ParsedNumber number =
                NumberParser::parse(value.trimmed().remove(QRegularExpression(QStringLiteral("^[<>]"))));
        if (number.kind == ParsedNumber::Kind::Number && number.value != 0.0)
            figures.append({number.value, number.unit.toLower()});
        // A value of several lines: each line on its own, as parts are written.
        for (const QString &line :
             value.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
            const QString part = normalised(line);
            values.insert(part);
            values.insert(withoutNote(part));
            const int colon = int(line.indexOf(u':'));
            // A line that starts with a colon adds no text after it.
            if (colon > 0)
                values.insert(normalised(line.mid(colon + 1)));
        }
    }
    bool hasText(const QString &text) const
    {
        // An exact match is tried first. A text under ShortestInside characters must equal a whole
        // value, while a longer one may lie inside any row's full text.
        if (text.isEmpty())
            return false;
        if (values.contains(text))
            return true;
        if (text.size() < ShortestInside)
            return false;
        return std::any_of(longValues.cbegin(), longValues.cend(),
                           [&text](const QString &value) { return value.contains(text); });
    }
    // A figure of the same size in a unit that does not say otherwise; a
    // figure of few digits in the very same unit. A zero, or a small figure
    // in another unit, is as likely another fact's.
    bool hasFigure(const ParsedNumber &figure) const
    {
        if (figure.kind != ParsedNumber::Kind::Number || figure.value == 0.0)
            return false;
        const QString unit = figure.unit.toLower();
        const bool small = significantDigits(figure.value) < FewestDigits;
        return std::any_of(figures.cbegin(), figures.cend(), [&](const Figure &shown) {
            // The tolerance is relative to the Factbook's figure. A small figure needs a unit on
            // the Factbook's side that equals the row's. A larger one matches when either side has
            // no unit or both units begin with the same word, so "% of GDP" and "%" agree.
            if (std::fabs(shown.value - figure.value) > FigureTolerance * std::fabs(figure.value))
                return false;
            if (small)
                return !unit.isEmpty() && unit == shown.unit;
            return unit.isEmpty() || shown.unit.isEmpty() || unitWord(unit) == unitWord(shown.unit);
        });
    }
};

Pages readPages(const PageSource &source, qint32 id, const clsItemCol &tabs)
{
    // The rows of every tab index from 1 to Count()-1 go into one Pages, so a part is found
    // whichever tab shows it.
    Pages pages;
    const int tabCount = tabs.Count();
    for (int tab = 1; tab < tabCount; ++tab) {
        const PageContent content = readPageContent(source, id, tab, tabCount, tabs);
        for (const PageRow &row : content.rows)
            pages.add(row.value);
    }
    return pages;
}

QString ownText(const QJsonValue &value)
{
    // A field is either a plain string or an object whose "text" member holds it. Anything else
    // yields an empty text, which callers drop.
    if (value.isString())
        return value.toString();
    return value.toObject().value(QStringLiteral("text")).toString();
}

// The texts of a field: its own, each part's, and of a field given by
// year the newest year's.
QList<QPair<QString, QString>> partsOf(const QJsonValue &field, const QString &fieldName)
{
    // Matches keys such as "Population 2023": a name, whitespace and a year from 1900 to 2099.
    static const QRegularExpression yearKey(QStringLiteral("^(.*\\S)\\s+((?:19|20)\\d\\d)\\s*$"));
    QList<QPair<QString, QString>> parts;
    if (field.isString()) {
        parts.append({QString(), field.toString()});
        return parts;
    }
    const QJsonObject object = field.toObject();
    QHash<QString, int> newestYear;
    // First pass: finds the newest year among keys whose name equals the field's own name,
    // compared without case.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QRegularExpressionMatch match = yearKey.match(it.key());
        if (match.hasMatch() && match.captured(1).compare(fieldName.trimmed(), Qt::CaseInsensitive) == 0) {
            int &newest = newestYear[QString()];
            newest = std::max(newest, match.captured(2).toInt());
        }
    }
    // The second pass keeps every other key but only the newest year's key, so "Population 2022",
    // "Population 2023" and "note" keep the last two. A "text" key becomes an unnamed part, and
    // blank texts are dropped.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key().trimmed();
        const QRegularExpressionMatch match = yearKey.match(key);
        if (match.hasMatch() && match.captured(1).compare(fieldName.trimmed(), Qt::CaseInsensitive) == 0
            && match.captured(2).toInt() != newestYear.value(QString()))
            continue;
        const QString text = ownText(*it);
        if (!text.trimmed().isEmpty())
            parts.append({key == u"text" ? QString() : key, text});
    }
    return parts;
}

} // namespace

CoverageResult PageCoverage::measure(const QString &factbookFolder, const QString &outputFolder)
{
    // A template that cannot be read is reported with its path, as an ImportError.
    const EntityReader reader(factbookFolder);
    const QDir output(outputFolder);
    clsItemCol tabs;
    try {
        TemplateReader::read(output.filePath(QStringLiteral("template.txt")), tabs);
    } catch (const AppError &error) {
        throw ImportError(QStringLiteral("%1: %2").arg(output.filePath(QStringLiteral("template.txt")),
                                                       error.description()));
    }
    // The page source pairs the output folder, with a trailing slash, with its kartavia.mdb, the
    // same files the pages are read from.
    const PageSource source{QDir::cleanPath(output.absolutePath()) + u'/',
                            output.filePath(QStringLiteral("kartavia.mdb"))};

    CoverageResult result;
    QStringList fieldOrder;
    QHash<QString, int> shownPerField;
    for (const QString &file : reader.entityFiles()) {
        const Entity entity = reader.read(file);
        // The entity's rows are looked up under the Id that idForCode gives its code, so the count
        // relies on that Id matching the import.
        const Pages pages = readPages(source, FactbookImporter::idForCode(entity.code), tabs);
        ++result.entities;
        for (auto section = entity.data.constBegin(); section != entity.data.constEnd(); ++section) {
            const QJsonObject fields = section->toObject();
            for (auto field = fields.constBegin(); field != fields.constEnd(); ++field) {
                const QString name = section.key().trimmed() + u'/' + field.key().trimmed();
                const QList<QPair<QString, QString>> parts = partsOf(*field, field.key());
                // A field with no non-empty part is not a pair and does not enter the field list.
                if (parts.isEmpty())
                    continue;
                // fieldOrder keeps the order in which fields are first met across entities, and
                // neverShown follows it.
                if (!shownPerField.contains(name)) {
                    shownPerField.insert(name, 0);
                    fieldOrder << name;
                }
                ++result.pairs;
                int shown = 0;
                for (const auto &[part, text] : parts) {
                    // Each part is tried both by its text and by its leading figure; either one is
                    // enough.
                    const ParsedNumber figure = NumberParser::parse(HtmlText::toPlain(text));
                    const bool byText = pages.hasText(partText(text, part));
                    const bool byFigure = pages.hasFigure(figure);
                    if (byText || byFigure)
                        ++shown;
                }
                // Setting COVDEBUG prints each pair that shows nothing, tab-separated: the code,
                // the field and the first part's text cut to 100 characters.
                if (shown == 0 && qEnvironmentVariableIsSet("COVDEBUG"))
                    qWarning("%s\t%s\t%s", qPrintable(entity.code), qPrintable(name),
                             qPrintable(partText(parts.first().second, parts.first().first).left(100)));
                if (shown > 0) {
                    ++result.pairsShown;
                    ++shownPerField[name];
                }
                // A pair is whole only when every part matched, so a one-part pair that matches
                // counts as both shown and whole.
                if (shown == parts.size())
                    ++result.pairsWhole;
            }
        }
    }
    result.fields = int(fieldOrder.size());
    for (const QString &field : fieldOrder) {
        if (shownPerField.value(field) == 0)
            result.neverShown << field;
    }
    return result;
}

QString PageCoverage::text(const CoverageResult &result)
{
    // Shares print with one decimal, and with no pairs they read 100.
    QString text = QStringLiteral("Coverage: %1 entities, %2 fields, %3 entity-field pairs; %4 shown (%5 %), "
                                  "%6 shown whole (%7 %); %8 fields never shown\n")
                           .arg(result.entities)
                           .arg(result.fields)
                           .arg(result.pairs)
                           .arg(result.pairsShown)
                           .arg(result.shownShare(), 0, 'f', 1)
                           .arg(result.pairsWhole)
                           .arg(result.wholeShare(), 0, 'f', 1)
                           .arg(result.neverShown.size());
    for (const QString &field : result.neverShown)
        text += QStringLiteral("  never shown: %1\n").arg(field);
    return text;
}
