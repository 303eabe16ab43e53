/*
 * Formats an ImportSummary into the plain texts the importer prints. summaryText gives one
 * labelled line per measure, with the labels padded to one width, and adds the lists of left-out
 * fields, skipped flags and unread entries. columnTable lists where every field went and then
 * every column's statistics. Both only read the summary and return a QString, so the caller
 * decides whether and where the text is written.
 */
#include "tools/import/ImportReport.h"

#include "core/data/CountrySchema.h"
#include "tools/import/FactbookImporter.h"

#include <QStringList>

#include <algorithm>

QString ImportReport::summaryText(const ImportSummary &summary, qint64 milliseconds)
{
    // Lines are appended in a fixed order. The label column is padded by hand with spaces, so a
    // new line should start its value at the same width.
    QString text;
    text += QStringLiteral("Edition:             %1\n").arg(summary.edition);
    text += QStringLiteral("Layout:              %1\n")
                    .arg(summary.newerLayout ? QStringLiteral("newer (facts by year, HTML texts)")
                                             : QStringLiteral("2015 (\"++\" between years)"));
    text += QStringLiteral("Entities:            %1").arg(summary.entities);
    // Kinds are listed in this fixed order, not in the hash's order, and a kind with no entities
    // is left out. With none at all, the Entities line ends with just the count.
    QStringList kinds;
    for (const QLatin1StringView kind :
         {EntityKindName::Sovereign, EntityKindName::Dependency, EntityKindName::Other, EntityKindName::Aggregate,
          EntityKindName::Ocean}) {
        if (const int n = summary.kinds.value(QString(kind)); n > 0)
            kinds << QStringLiteral("%1 %2").arg(n).arg(kind);
    }
    text += kinds.isEmpty() ? QStringLiteral("\n")
                            : QStringLiteral(" (%1)\n").arg(kinds.join(QStringLiteral(", ")));
    text += QStringLiteral("Tabs:                %1\n").arg(summary.tabs.join(QStringLiteral(", ")));
    // The last figure counts fields that have no columns and carry no reason either. It shows
    // fields that neither became rows nor were explained.
    text += QStringLiteral(
                    "Fields:              %1 of the Factbook: %2 shown, %3 left out (%4 without a reason)\n")
                    .arg(summary.fields.size())
                    .arg(summary.fieldsShown)
                    .arg(summary.fieldsLeftOut)
                    .arg(std::count_if(summary.fields.cbegin(), summary.fields.cend(),
                                       [](const FieldPlacement &field) {
                                           return field.columns.isEmpty() && field.leftOutBecause.isEmpty();
                                       }));
    for (const FieldPlacement &field : summary.fields) {
        if (!field.leftOutBecause.isEmpty())
            text += QStringLiteral("Field left out:      %1 (%2)\n").arg(field.field, field.leftOutBecause);
    }
    // The count covers fact columns only. The Id, name and picname columns are named beside it
    // rather than counted.
    text += QStringLiteral("Columns:             %1 facts (+ Id, names, picname)\n").arg(summary.columns);
    text += QStringLiteral("Texts stored:        %1\n").arg(summary.valuesParsed);
    text += QStringLiteral("Figures stored:      %1 as numbers too (tbl_Figure); %2 \"NA\"\n")
                    .arg(summary.figures)
                    .arg(summary.valuesNotAvailable);
    text += QStringLiteral("Year values:         %1 (facts given for several years, one per year)\n")
                    .arg(summary.yearValues);
    text += QStringLiteral("Flags found:         %1 of %2\n").arg(summary.flagsFound).arg(summary.entities);
    // An empty shape table means no shapes were placed, so the outline and marker counts are left
    // out then.
    if (!summary.shapeTable.isEmpty()) {
        text += QStringLiteral("Map shapes:          %1 outlines, %2 markers of %3\n")
                        .arg(summary.shapeOutlines)
                        .arg(summary.shapeMarkers)
                        .arg(summary.entities);
        if (!summary.shapesFarFromPlace.isEmpty())
            text += QStringLiteral("Away from their own coordinates: %1\n")
                            .arg(summary.shapesFarFromPlace.join(QStringLiteral(", ")));
    }
    if (!summary.namedPerLanguage.isEmpty()) {
        // value() gives 0 for a language with no entry, so each of the five named languages always
        // shows a count. The first figure counts every language seen, which may include others.
        const auto named = [&summary](const char *language) { return summary.namedPerLanguage.value(language); };
        text += QStringLiteral("Names in languages:  %1 languages; German %2, French %3, Russian %4, Chinese %5, "
                               "Arabic %6 of %7\n")
                        .arg(summary.namedPerLanguage.size())
                        .arg(named("de"))
                        .arg(named("fr"))
                        .arg(named("ru"))
                        .arg(named("zh"))
                        .arg(named("ar"))
                        .arg(summary.entities);
    }
    if (!summary.entitiesWithoutLocalName.isEmpty())
        text += QStringLiteral("Only English names:  %1\n")
                        .arg(summary.entitiesWithoutLocalName.join(QStringLiteral(", ")));
    if (!summary.entitiesWithoutFlag.isEmpty())
        text += QStringLiteral("Without a flag:      %1\n")
                        .arg(summary.entitiesWithoutFlag.join(QStringLiteral(", ")));
    for (const QString &skipped : summary.flagsSkipped)
        text += QStringLiteral("Flag skipped:        %1\n").arg(skipped);
    for (const QString &entry : summary.entriesNotRead)
        text += QStringLiteral("Entity not read:     %1\n").arg(entry);
    // Milliseconds become seconds with two decimals: 1500 gives "1.50 s".
    text += QStringLiteral("Time:                %1 s\n").arg(milliseconds / 1000.0, 0, 'f', 2);
    return text;
}

QString ImportReport::columnTable(const ImportSummary &summary)
{
    QString text = QStringLiteral(
            "\nEvery field of the edition and where it went (tab, group, the columns of its rows):\n");
    // Each field gets exactly one line: either its reason for being left out, or its tab, its
    // group if any, the columns of its rows joined by " | " and any folded parts.
    for (const FieldPlacement &field : summary.fields) {
        if (!field.leftOutBecause.isEmpty()) {
            text += QStringLiteral("%1: left out: %2\n").arg(field.field, field.leftOutBecause);
            continue;
        }
        // The four-string arg() fills %3 to %6 in one pass, so a "%" inside a tab, group or column
        // name is not read as a placeholder.
        text += QStringLiteral("%1 (%2 entities) -> %3%4: %5%6\n")
                        .arg(field.field)
                        .arg(field.entities)
                        .arg(field.tab,
                             field.group.isEmpty() ? QString() : QStringLiteral(", group ") + field.group,
                             field.columns.join(QStringLiteral(" | ")),
                             field.foldedParts.isEmpty()
                                     ? QString()
                                     : QStringLiteral(" (as lines of its own row: %1)")
                                               .arg(field.foldedParts.join(QStringLiteral(", "))));
    }
    text += QStringLiteral("\nColumns: tab | group | label | column | source | present | figures (unit)\n");
    for (const ColumnStatistics &column : summary.columnStatistics) {
        // A text column prints just "text". A numeric one prints its figure count and how its
        // figures were read: 150 figures with unit "sq km", no prefix and no scale words give "150
        // figures (sq km)", and an empty unit reads "a count".
        QString figures = QStringLiteral("text");
        if (column.numeric)
            figures = QStringLiteral("%1 figures (%2%3%4)")
                              .arg(column.figures)
                              .arg(column.prefix.isEmpty() ? QString() : column.prefix + u' ',
                                   column.unit.isEmpty() ? QStringLiteral("a count") : column.unit,
                                   column.scaleWords ? QStringLiteral(", scale words") : QString());
        // Columns print in the summary's order; the five strings go through one multi-arg call,
        // and the counts follow it.
        text += QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7\n")
                        .arg(column.tab, column.group, column.label, column.name, column.source)
                        .arg(column.present)
                        .arg(figures);
    }
    return text;
}
