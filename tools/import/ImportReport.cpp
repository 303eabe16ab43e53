#include "tools/import/ImportReport.h"

#include "core/data/CountrySchema.h"
#include "tools/import/FactbookImporter.h"

#include <QStringList>

#include <cmath>

QString ImportReport::summaryText(const ImportSummary &summary, qint64 milliseconds)
{
    QString text;
    text += QStringLiteral("Edition:             %1\n").arg(summary.edition);
    text += QStringLiteral("Layout:              %1\n")
                    .arg(summary.newerLayout ? QStringLiteral("newer (facts by year, HTML texts)")
                                             : QStringLiteral("2015 (\"++\" between years)"));
    text += QStringLiteral("Entities:            %1").arg(summary.entities);
    QStringList kinds;
    for (const QLatin1StringView kind :
         {EntityKindName::Sovereign, EntityKindName::Dependency, EntityKindName::Other, EntityKindName::Aggregate,
          EntityKindName::Ocean}) {
        if (const int n = summary.kinds.value(QString(kind)); n > 0)
            kinds << QStringLiteral("%1 %2").arg(n).arg(kind);
    }
    text += kinds.isEmpty() ? QStringLiteral("\n")
                            : QStringLiteral(" (%1)\n").arg(kinds.join(QStringLiteral(", ")));
    text += QStringLiteral("Columns:             %1 facts (+ Id, names, picname)\n").arg(summary.columns);
    text += QStringLiteral("Values parsed:       %1 (numbers read, texts stored)\n").arg(summary.valuesParsed);
    text += QStringLiteral("Numbers not given:   %1 (shown as NA)\n").arg(summary.valuesNotAvailable);
    text += QStringLiteral("Texts not given:     %1 (left empty)\n").arg(summary.valuesEmpty);
    text += QStringLiteral("Values not shown:    %1 (numbers a column cannot hold, facts too rare for a row)\n")
                    .arg(summary.valuesNotShown);
    if (!summary.columnsLeftOut.isEmpty())
        text += QStringLiteral("Facts left out:      %1\n")
                        .arg(summary.columnsLeftOut.join(QStringLiteral(", ")));
    text += QStringLiteral("Year values:         %1 (facts given for several years, one per year)\n")
                    .arg(summary.yearValues);
    text += QStringLiteral("Flags found:         %1 of %2\n").arg(summary.flagsFound).arg(summary.entities);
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
    int minusOne = 0;
    for (const ColumnStatistics &column : summary.columnStatistics)
        minusOne += column.minusOne;
    if (minusOne > 0)
        text += QStringLiteral("Real values of -1:   %1 (the viewer shows them as NA)\n").arg(minusOne);
    if (!summary.entitiesWithoutFlag.isEmpty())
        text += QStringLiteral("Without a flag:      %1\n")
                        .arg(summary.entitiesWithoutFlag.join(QStringLiteral(", ")));
    for (const QString &skipped : summary.flagsSkipped)
        text += QStringLiteral("Flag skipped:        %1\n").arg(skipped);
    for (const QString &entry : summary.entriesNotRead)
        text += QStringLiteral("Entity not read:     %1\n").arg(entry);
    text += QStringLiteral("Time:                %1 s\n").arg(milliseconds / 1000.0, 0, 'f', 2);
    return text;
}

QString ImportReport::columnTable(const ImportSummary &summary)
{
    const auto line = [](const QStringList &cells) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14 %15\n")
                .arg(cells[0], -26)
                .arg(cells[1], 7)
                .arg(cells[2], 5)
                .arg(cells[3], 4)
                .arg(cells[4], 4)
                .arg(cells[5], 4)
                .arg(cells[6], -24)
                .arg(cells[7], 3)
                .arg(cells[8], 6)
                .arg(cells[9], 3)
                .arg(cells[10], 3)
                .arg(cells[11], 3)
                .arg(cells[12], 4)
                .arg(cells[13], 5)
                .arg(cells[14], 4);
    };
    QString text = u'\n'
            + line({"Column", "present", "read", "NA", "no#", "bad", "unit", "dec", "res", "pad", "crs", "<r",
                    "wrd", "pad1k", "lost"});
    int wordColumns = 0;
    int paddedLarge = 0;
    int lost = 0;
    for (const ColumnStatistics &column : summary.columnStatistics) {
        QStringList cells{column.name.left(26),
                          QString::number(column.present),
                          QString::number(column.filled),
                          QString::number(column.notAvailable),
                          QString::number(column.noNumber),
                          QString::number(column.rejected)};
        if (column.numeric && column.inWords) {
            ++wordColumns;
            cells << QStringLiteral("(in words)") << QString() << QString() << QStringLiteral("0")
                  << QStringLiteral("0") << QStringLiteral("0") << QString::number(column.scaleWords)
                  << QStringLiteral("0") << QStringLiteral("0");
        } else if (column.numeric) {
            cells << (column.trailer.isEmpty() ? QStringLiteral("-") : column.trailer.left(24))
                  << QString::number(column.precision)
                  << QString::number(std::pow(10.0, -column.precision), 'f', column.precision)
                  << QString::number(column.padded) << QString::number(column.coarse)
                  << QString::number(column.belowResolution) << QStringLiteral("0")
                  << QString::number(column.paddedLarge) << QString::number(column.lost);
        } else {
            cells << QStringLiteral("(text)") << QString() << QString() << QString() << QString() << QString()
                  << QString() << QString() << QString();
        }
        paddedLarge += column.paddedLarge;
        lost += column.lost;
        text += line(cells);
    }
    text += QStringLiteral("\nColumns in words: %1; padded at or above 1,000: %2; lost: %3\n")
                    .arg(wordColumns)
                    .arg(paddedLarge)
                    .arg(lost);
    text += QStringLiteral(
            "\ndec: decimals; res: resolution; pad: values ending in two zero decimals; crs: values "
            "rounded to fewer than two significant digits; <r: values below the resolution, stored "
            "as \"<0.001\" and the like; wrd: figures shown with a scale word (\"$25.676 trillion\"); "
            "pad1k: figures of 1,000 or more ending in a zero decimal; lost: figures shown as a bound or "
            "more than 1 % away from the Factbook's; (in words): each figure stored as the Factbook writes "
            "it, its unit inside\n");
    return text;
}
