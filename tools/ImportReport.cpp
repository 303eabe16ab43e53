/*
 * Formats an import summary as readable text: first a block of labelled totals, then a fixed-width
 * table with one row per column. Optional lines, such as map shapes, the count of real -1 values,
 * skipped flags and entities not read, appear only when there is something to report.
 */
#include "tools/ImportReport.h"

#include "tools/FactbookImporter.h"

namespace {

// Rounded to whole percent, for example 1 of 3 gives "33%"; with no whole it shows "-" instead of
// dividing by zero.
QString percent(int part, int whole)
{
    return whole > 0 ? QString::number(100.0 * part / whole, 'f', 0) + u'%' : QStringLiteral("-");
}

} // namespace

QString ImportReport::summaryText(const ImportSummary &summary, qint64 milliseconds)
{
    QString text;
    text += QStringLiteral("Edition:             %1\n").arg(summary.edition);
    text += QStringLiteral("Entities:            %1\n").arg(summary.entities);
    text += QStringLiteral("Columns:             %1 facts (+ Id, names, picname)\n").arg(summary.columns);
    text += QStringLiteral("Values parsed:       %1 (numbers read, texts stored)\n").arg(summary.valuesParsed);
    text += QStringLiteral("Numbers not given:   %1 (shown as NA)\n").arg(summary.valuesNotAvailable);
    text += QStringLiteral("Texts not given:     %1 (left empty)\n").arg(summary.valuesEmpty);
    text += QStringLiteral("Flags found:         %1 of %2\n").arg(summary.flagsFound).arg(summary.entities);
    // The shape lines appear only when a shape table was written.
    if (!summary.shapeTable.isEmpty()) {
        text += QStringLiteral("Map shapes:          %1 outlines, %2 markers of %3\n")
                        .arg(summary.shapeOutlines).arg(summary.shapeMarkers).arg(summary.entities);
        if (!summary.shapesFarFromPlace.isEmpty())
            text += QStringLiteral("Away from their own coordinates: %1\n").arg(summary.shapesFarFromPlace.join(QStringLiteral(", ")));
    }
    // The -1 values are summed over all columns and mentioned only when there is at least one.
    int minusOne = 0;
    for (const ColumnStatistics &column : summary.columnStatistics)
        minusOne += column.minusOne;
    if (minusOne > 0)
        text += QStringLiteral("Real values of -1:   %1 (the viewer shows them as NA)\n").arg(minusOne);
    for (const QString &skipped : summary.flagsSkipped)
        text += QStringLiteral("Flag skipped:        %1\n").arg(skipped);
    for (const QString &entry : summary.entriesNotRead)
        text += QStringLiteral("Entity not read:     %1\n").arg(entry);
    // Milliseconds are shown as seconds with two decimals, for example 1234 gives "1.23 s".
    text += QStringLiteral("Time:                %1 s\n").arg(milliseconds / 1000.0, 0, 'f', 2);
    return text;
}

QString ImportReport::columnTable(const ImportSummary &summary)
{
    // A negative field width left-aligns the text, so the column names line up on the left while
    // the counts are right-aligned.
    QString text = QStringLiteral("\n%1 %2 %3 %4 %5 %6 %7  %8\n")
                       .arg(QStringLiteral("Column"), -26)
                       .arg(QStringLiteral("present"), 7)
                       .arg(QStringLiteral("read"), 5)
                       .arg(QStringLiteral("share"), 5)
                       .arg(QStringLiteral("NA"), 4)
                       .arg(QStringLiteral("no#"), 4)
                       .arg(QStringLiteral("bad"), 4)
                       .arg(QStringLiteral("unit, decimals: smallest .. largest"));
    for (const ColumnStatistics &column : summary.columnStatistics) {
        QString shown;
        // Only numeric columns show their unit, decimals and range; "-" stands for no unit, and
        // text columns leave the field empty.
        if (column.numeric) {
            shown = QStringLiteral("%1, %2: %3 .. %4")
                        .arg(column.trailer.isEmpty() ? QStringLiteral("-") : column.trailer)
                        .arg(column.precision)
                        .arg(QString::number(column.smallest, 'f', column.precision),
                             QString::number(column.largest, 'f', column.precision));
        }
        // Names are cut to 26 characters so that they fit the header's width.
        text += QStringLiteral("%1 %2 %3 %4 %5 %6 %7  %8\n")
                    .arg(column.name.left(26), -26)
                    .arg(column.present, 7)
                    .arg(column.filled, 5)
                    .arg(percent(column.filled, column.present), 5)
                    .arg(column.notAvailable, 4)
                    .arg(column.noNumber, 4)
                    .arg(column.rejected, 4)
                    .arg(shown);
    }
    return text;
}
