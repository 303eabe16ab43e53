#include "core/export/TableExport.h"

#include "core/data/DataEdition.h"
#include "core/data/PlainText.h"
#include "core/export/CsvWriter.h"
#include "core/export/PageExport.h"
#include "core/query/FieldRanking.h"

#include <algorithm>

namespace TableExport {

QByteArray rankingCsv(const QString &fieldName, const QString &edition, const FieldRanking &ranking,
                      const QString &region)
{
    CsvWriter writer;
    writer.addRecord({CsvWriter::textCell(FieldRanking::title(fieldName, region)),
                      DataEdition::sourceLine(edition)});
    writer.addRecord({QStringLiteral("Rank"), QStringLiteral("Country"), QStringLiteral("Value"),
                      QStringLiteral("Number"), QStringLiteral("Unit")});
    const QString unit = CsvWriter::textCell(ranking.trailer());
    for (const RankedCountry &country : ranking.countries()) {
        // The World, unions and oceans have a figure but no rank (their mark
        // after the name says why); a value too small for the decimals
        // ("<0.001") has a rank but no plain figure. NA has neither.
        writer.addRecord({country.rank > 0 ? QString::number(country.rank) : QString(),
                          CsvWriter::textCell(country.name), CsvWriter::textCell(ranking.text(country).trimmed()),
                          PageExport::number(country.type, plainTextForm(country.stored, country.type)), unit});
    }
    return writer.bytes();
}

QByteArray comparisonCsv(const QString &first, const QString &second, const QString &edition,
                         const QList<ComparedTab> &tabs)
{
    CsvWriter writer;
    writer.addRecord({CsvWriter::textCell(first + QStringLiteral(" compared with ") + second),
                      DataEdition::sourceLine(edition)});
    writer.addRecord({QStringLiteral("Tab"), QStringLiteral("Group"), QStringLiteral("Field"),
                      CsvWriter::textCell(first), CsvWriter::textCell(first + QStringLiteral(" number")),
                      CsvWriter::textCell(second), CsvWriter::textCell(second + QStringLiteral(" number")),
                      QStringLiteral("Unit")});
    for (const ComparedTab &tab : tabs) {
        const qsizetype count = std::max(tab.first.rows.size(), tab.second.rows.size());
        QString group;
        for (qsizetype i = 0; i < count; ++i) {
            const PageRow none;
            const PageRow &a = i < tab.first.rows.size() ? tab.first.rows.at(i) : none;
            const PageRow &b = i < tab.second.rows.size() ? tab.second.rows.at(i) : none;
            const PageRow &shape = i < tab.first.rows.size() ? a : b;
            if (shape.kind == PageRowKind::Group) {
                group = shape.text;
                continue;
            }
            if (shape.kind == PageRowKind::Field)
                group.clear();
            writer.addRecord({CsvWriter::textCell(tab.caption), CsvWriter::textCell(group),
                              CsvWriter::textCell(shape.text.trimmed()), CsvWriter::textCell(a.value.trimmed()),
                              PageExport::number(a.type, a.stored), CsvWriter::textCell(b.value.trimmed()),
                              PageExport::number(b.type, b.stored),
                              CsvWriter::textCell(a.unit.isEmpty() ? b.unit : a.unit)});
        }
    }
    return writer.bytes();
}

} // namespace TableExport
