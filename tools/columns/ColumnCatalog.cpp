/*
 * Builds the catalog of fact columns, tabs and Overview rows from an edition's outline and the
 * texts of its entities. derive walks the outline's sections in order, and within each field its
 * slots: own text first, then parts, then note. For every slot it reads each entity's text, turns
 * it into shown text with ValueConverter, lets typeFigures decide whether the column holds
 * figures, and folds rare parts into the own-text row. It adds an earlier-years column after any
 * fact that some entity gives for several years. A single Names instance keeps every column name
 * unique, and the Overview picks are matched against the finished columns last.
 */
#include "tools/columns/ColumnCatalog.h"

#include "core/data/CountrySchema.h"
#include "tools/columns/ValueConverter.h"
#include "tools/factbook/EntityReader.h"
#include "tools/factbook/FactbookOutline.h"
#include "tools/factbook/HtmlText.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The Overview's rows, in order: a label and the slotNames ("section/field/part",
// the part empty for the field's own text) it is taken from, the first one an
// edition gives.
struct Pick
{
    const char *label;
    // Tried in order; the first source that became a column gives the row, and a pick none of
    // whose sources exists gets no Overview row at all.
    QList<const char *> sources;
};

const QList<Pick> &overviewPicks()
{
    static const QList<Pick> picks{
            {"Location", {"Geography/Location"}},
            {"Background", {"Introduction/Background"}},
            {"Capital", {"Government/Capital/name"}},
            {"Government type", {"Government/Government type"}},
            {"Independence", {"Government/Independence"}},
            {"Map references", {"Geography/Map references"}},
            {"Languages", {"People and Society/Languages", "People and Society/Languages/Languages"}},
            {"Flag description", {"Government/Flag description", "Government/Flag"}},
    };
    return picks;
}

// Own texts that start by naming what they are ("description: two equal
// vertical bands ..."), by "section/field".
const QHash<QString, QString> &ownTextNames()
{
    // Keyed by "section/field"; the value is the word nameInText returns, which shownText strips
    // together with its colon from the start of the text.
    static const QHash<QString, QString> names{
            {QStringLiteral("Government/Flag"), QStringLiteral("description")}};
    return names;
}

// The Introduction's fields land on this tab too, so it holds both those rows and the picked rows.
const QString OverviewCaption = QString::fromLatin1(ColumnCatalog::OverviewTab);

// A part fewer entities give than this, and than a tenth of those that give
// its field, has no row of its own.
constexpr int RareSlot = 3;

// Names are unique whatever their letter case, as the engine's are; a name
// a second section uses again ("Climate" of Geography and of Environment)
// takes its section's name first.
class Names
{
public:
    // Reserves the fixed schema columns in lower case, so that no fact column can take a name that
    // differs from one of them only in letter case.
    Names()
    {
        for (const QLatin1StringView name :
             {CountrySchema::Id, CountrySchema::ShortName, CountrySchema::LongName, CountrySchema::PictureName,
              CountrySchema::EntityKind, CountrySchema::OtherNames, CountrySchema::Edition})
            m_used.insert(QString(name).toLower());
    }
    // Example: "Climate" already taken, section "Environment": it becomes "Environment: Climate";
    // if that is taken too, the loop tries "Climate (2)", "Climate (3)" and so on, without the
    // section prefix.
    QString take(const QString &name, const QString &section)
    {
        QString unique = name;
        if (m_used.contains(unique.toLower()))
            unique = section + QStringLiteral(": ") + name;
        for (int n = 2; m_used.contains(unique.toLower()); ++n)
            unique = QStringLiteral("%1 (%2)").arg(name).arg(n);
        // Stored lower-cased so that later names differing only in case count as taken.
        m_used.insert(unique.toLower());
        return unique;
    }

private:
    QSet<QString> m_used;
};

// A template line holds no line break and starts no tab or group; a bar
// would end the name.
QString templateSafe(QString text)
{
    // Example: "!~Foo|Bar\nBaz" becomes "Foo/Bar Baz"; a text left empty after this becomes
    // "(unnamed)", so a label or name is never blank.
    text.replace(u'|', u'/');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    text = text.simplified();
    while (text.startsWith(u'!') || text.startsWith(u'~'))
        text.remove(0, 1);
    return text.isEmpty() ? QStringLiteral("(unnamed)") : text;
}

// A part's label is the piece after the last ": ", so a part name without that separator keeps its
// whole text.
QString labelOf(const OutlineField &field, const QString &slot)
{
    if (slot == OutlineField::OwnText)
        return templateSafe(field.name);
    // "agricultural land: arable land" reads "arable land" under its group.
    return templateSafe(slot.section(QStringLiteral(": "), -1).trimmed());
}

} // namespace

// Only Fact columns carry a name in their text; the own text of most fields has none, and the
// lookup then gives an empty string.
QString ColumnCatalog::nameInText(const ColumnSpec &column)
{
    if (column.role != ColumnSpec::Role::Fact)
        return {};
    if (column.slot == OutlineField::OwnText)
        return ownTextNames().value(column.section + u'/' + column.field);
    return column.slot.section(QStringLiteral(": "), -1).trimmed();
}

// Columns and shownValues grow together, one entry each, so that values[i] always belongs to
// columns()[i].
ColumnCatalog ColumnCatalog::derive(const FactbookOutline &outline, const QList<Entity> &entities,
                                    bool newerLayout, QList<QStringList> *values)
{
    ColumnCatalog catalog;
    catalog.m_pictureTab = QString::fromLatin1(PictureTab);
    // The Overview is the first tab whatever sections the outline holds.
    catalog.m_tabs << OverviewCaption;
    Names names;
    QList<QStringList> shownValues;

    ColumnSpec edition;
    edition.name = QString(CountrySchema::Edition);
    edition.label = edition.name;
    edition.tab = OverviewCaption;
    edition.role = ColumnSpec::Role::Edition;
    edition.kind = ValueKind::Text;
    edition.entities = int(entities.size());
    catalog.m_columns << edition;
    // The edition's column gets an empty list only to keep shownValues aligned with m_columns.
    shownValues << QStringList();

    // Filled as columns are made, and read by the Overview picks once every section is done.
    QHash<QString, QString> columnOfSource; // "section/field/slot" -> column
    for (const QString &section : outline.sections()) {
        // The Introduction, in any letter case, goes to the Overview; the contains check keeps two
        // sections that give the same tab name from adding that tab twice.
        const QString tab = section.compare(u"Introduction", Qt::CaseInsensitive) == 0 ? OverviewCaption
                                                                                       : templateSafe(section);
        if (!catalog.m_tabs.contains(tab))
            catalog.m_tabs << tab;
        for (const OutlineField *field : outline.fields(section)) {
            // The field's own text first, its note last, its parts between
            // in the Factbook's order.
            QStringList slotNames = field->slotNames;
            // Not const: folding rare parts below can create an own-text row for a field that had
            // none.
            bool hasOwn = slotNames.removeAll(OutlineField::OwnText) > 0;
            const bool hasNote = slotNames.removeAll(OutlineField::NoteKey) > 0;
            // Parts that only an entity or two give (the islands of a group
            // of islands, each with its own background) are lines of the
            // field's own row rather than rows every other page leaves empty.
            QStringList rare;
            for (const QString &part : std::as_const(slotNames)) {
                const int given = field->slotEntities.value(part);
                // Both limits must hold. Example: a field given by 40 entities and a part by 2
                // gives 2 < 3 and 20 < 40, so the part is rare; with the field given by 15
                // entities, 20 < 15 fails and the part keeps its own row.
                if (given < RareSlot && given * 10 < field->entities)
                    rare << part;
            }
            for (const QString &part : std::as_const(rare))
                slotNames.removeAll(part);
            // Rare parts need an own-text row to be written into, even when no entity gives the
            // field's own text.
            hasOwn = hasOwn || !rare.isEmpty();
            // Taken before the own text and note are added, so whether the field is grouped
            // depends only on the parts that kept their rows.
            const QStringList parts = slotNames;
            if (hasOwn)
                slotNames.prepend(OutlineField::OwnText);
            if (hasNote)
                slotNames.append(OutlineField::NoteKey);
            const bool grouped = !parts.isEmpty();
            QList<QHash<QString, SlotText>> texts;
            // Each entity's texts of this field are read once and reused for all of its slots.
            texts.reserve(entities.size());
            for (const Entity &entity : entities)
                texts << FactbookOutline::slotTexts(entity.data, section, field->name);
            for (const QString &slot : slotNames) {
                ColumnSpec column;
                column.section = section;
                column.field = field->name;
                column.slot = slot;
                column.tab = tab;
                column.group = grouped ? templateSafe(field->name) : QString();
                column.label = labelOf(*field, slot);
                // The outline's count; folding rare parts below adds the entities that give only
                // such parts.
                column.entities = field->slotEntities.value(slot);
                const bool own = slot == OutlineField::OwnText;
                if (own)
                    column.foldedParts = rare;
                // The own text takes the field's name and a part takes "Field: part"; Names
                // prefixes the section only when that name is already taken.
                column.name =
                        names.take(own ? templateSafe(field->name)
                                       : templateSafe(field->name) + QStringLiteral(": ") + templateSafe(slot),
                                   templateSafe(section));
                // Every entity's text, and whether any gives earlier years.
                QStringList raw;
                QList<QList<QPair<int, QString>>> years;
                bool earlier = false;
                for (const QHash<QString, SlotText> &entityTexts : texts) {
                    const SlotText text = entityTexts.value(slot);
                    QList<QPair<int, QString>> yearTexts;
                    // Only the own text is split into years; yearTexts gives an empty list when no
                    // year can be told, and the fact then counts as a single year.
                    if (own && !text.text.isEmpty())
                        yearTexts = ValueConverter::yearTexts(text, newerLayout);
                    earlier = earlier || yearTexts.size() > 1;
                    // A 2015 text of several years shows its newest one here.
                    raw << (!newerLayout && yearTexts.size() > 1 ? yearTexts.first().second : text.text);
                    years << yearTexts;
                }
                QStringList shown;
                for (const QString &text : raw)
                    shown << (text.isEmpty() ? QString() : ValueConverter::shownText(column, text, newerLayout));
                if (slot != OutlineField::NoteKey) {
                    // The shown texts were made before the column was typed, so shownText could
                    // not apply keptFromNA; once the column turns out to hold figures it is
                    // applied here.
                    ValueConverter::typeFigures(column, shown);
                    if (column.figures()) {
                        for (QString &text : shown)
                            text = ValueConverter::keptFromNA(text);
                    }
                }
                // Each entity's cell becomes its own text followed by one "label: text" line per
                // rare part it gives, joined by CRLF.
                if (own && !rare.isEmpty()) {
                    for (qsizetype e = 0; e < texts.size(); ++e) {
                        QStringList lines;
                        if (!shown[e].isEmpty())
                            lines << shown[e];
                        for (const QString &part : std::as_const(rare)) {
                            const QString text = texts[e].value(part).text;
                            if (text.isEmpty())
                                continue;
                            ColumnSpec partColumn = column;
                            partColumn.slot = part;
                            // As Memo the part skips the handling of figures in shownText, while
                            // its slot still lets nameInText strip the part's own name from the
                            // text's start.
                            partColumn.kind = ValueKind::Memo;
                            lines << labelOf(*field, part) + QStringLiteral(": ")
                                            + ValueConverter::shownText(partColumn, text, newerLayout);
                        }
                        // An entity that gives only rare parts now has a value in this column, so
                        // it is counted.
                        if (!lines.isEmpty() && shown[e].isEmpty())
                            ++column.entities;
                        shown[e] = lines.join(QStringLiteral("\r\n"));
                    }
                }
                // Text that is not figures becomes Memo if any cell has a line break or runs past
                // 255 characters; a column with folded lines therefore always ends up Memo.
                if (!column.figures()) {
                    const bool lines = std::any_of(shown.cbegin(), shown.cend(), [](const QString &text) {
                        return text.contains(u'\n') || text.size() > 255;
                    });
                    column.kind = lines ? ValueKind::Memo : ValueKind::Text;
                }
                catalog.m_columns << column;
                shownValues << shown;
                columnOfSource.insert(column.source(), column.name);
                if (!earlier)
                    continue;
                // Sits right after its fact column, takes the fact's tab and group, and is named
                // after the fact column.
                ColumnSpec years_;
                years_.role = ColumnSpec::Role::EarlierYears;
                years_.section = section;
                years_.field = field->name;
                years_.slot = slot;
                years_.of = column.name;
                years_.tab = tab;
                years_.group = column.group;
                years_.label = QStringLiteral("earlier years");
                years_.name = names.take(column.name + QStringLiteral(": earlier years"), templateSafe(section));
                years_.kind = ValueKind::Memo;
                QStringList lines;
                for (const auto &entityYears : years) {
                    QStringList texts;
                    // Starts at 1 because the first year is already the one the fact column shows.
                    for (qsizetype y = 1; y < entityYears.size(); ++y) {
                        QString text = ValueConverter::paragraphs(
                                newerLayout ? HtmlText::toPlain(entityYears[y].second) : entityYears[y].second);
                        // Example: year 2013 with text "5.2%" becomes "2013: 5.2%"; a text that
                        // already names its year stays as it is.
                        if (!text.contains(QString::number(entityYears[y].first)))
                            text = QStringLiteral("%1: %2").arg(entityYears[y].first).arg(text);
                        texts << text;
                    }
                    // An entity without earlier years adds an empty line, which keeps rows aligned
                    // and is left out of the count below.
                    lines << texts.join(QStringLiteral("\r\n"));
                }
                years_.entities = int(std::count_if(lines.cbegin(), lines.cend(),
                                                    [](const QString &text) { return !text.isEmpty(); }));
                catalog.m_columns << years_;
                shownValues << lines;
            }
        }
    }

    for (const Pick &pick : overviewPicks()) {
        for (const char *source : pick.sources) {
            const QString column = columnOfSource.value(QString::fromLatin1(source));
            if (!column.isEmpty()) {
                catalog.m_overview.append({column, QString::fromLatin1(pick.label)});
                break;
            }
        }
    }
    // The edition is always the Overview's last row, after whichever picks were found.
    catalog.m_overview.append({edition.name, edition.label});
    if (values)
        *values = shownValues;
    return catalog;
}
