/*
 * Writes the Rank and Compare tables as CSV with CsvWriter. Each file has a title record with the
 * source line, then a heading record, then one record per country or per field row. Both take
 * their Number cells from PageExport::number.
 */
#include "core/export/TableExport.h"

#include "core/data/engine/PlainText.h"
#include "core/data/readers/DataEdition.h"
#include "core/export/CsvWriter.h"
#include "core/export/PageExport.h"
#include "core/query/FieldRanking.h"

#include <algorithm>

namespace TableExport {

QByteArray rankingCsv(const QString &fieldName, const QString &edition, const FieldRanking &ranking,
                      const QString &region)
{
    CsvWriter writer;
    writer.addRecord(
            {CsvWriter::textCell(FieldRanking::title(fieldName, region)), DataEdition::sourceLine(edition)});
    writer.addRecord({QStringLiteral("Rank"), QStringLiteral("Country"), QStringLiteral("Value"),
                      QStringLiteral("Number"), QStringLiteral("Unit")});
    // The unit is one value for the whole ranking, repeated on every record.
    const QString unit = CsvWriter::textCell(ranking.trailer());
    // A rank of zero or less writes an empty Rank cell. The number comes from the stored value
    // turned into plain text for its type first.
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

QString comparisonTitle(const QStringList &names)
{
    // No names give an empty title, and one name gives just that name.
    if (names.size() < 2)
        return names.value(0);
    // With two names the middle slice is empty, giving "A compared with B". With A, B, C and D the
    // slice is "B, C", and " and D" is added.
    QString others = names.mid(1, names.size() - 2).join(QStringLiteral(", "));
    others += (others.isEmpty() ? QString() : QStringLiteral(" and ")) + names.last();
    return names.first() + QStringLiteral(" compared with ") + others;
}

QByteArray comparisonCsv(const QStringList &names, const QString &edition, const QList<ComparedTab> &tabs)
{
    CsvWriter writer;
    writer.addRecord({CsvWriter::textCell(comparisonTitle(names)), DataEdition::sourceLine(edition)});
    QStringList heads{QStringLiteral("Tab"), QStringLiteral("Group"), QStringLiteral("Field")};
    for (const QString &name : names)
        heads << CsvWriter::textCell(name) << CsvWriter::textCell(name + QStringLiteral(" number"));
    heads << QStringLiteral("Unit");
    writer.addRecord(heads);
    for (const ComparedTab &tab : tabs) {
        qsizetype count = 0;
        for (const PageContent &page : tab.pages)
            count = std::max(count, page.rows.size());
        QString group;
        for (qsizetype i = 0; i < count; ++i) {
            // The row's shape and unit from the first page that has it.
            const PageRow *shape = nullptr;
            QString unit;
            for (const PageContent &page : tab.pages) {
                if (i >= page.rows.size())
                    continue;
                if (!shape)
                    shape = &page.rows.at(i);
                if (unit.isEmpty())
                    unit = page.rows.at(i).unit;
            }
            // shape is set here: since i < count, at least one page has a row i.
            if (shape->kind == PageRowKind::Group) {
                group = shape->text;
                continue;
            }
            // As in the page export, a group row only names the group for the sub-fields after it,
            // and a plain field clears it.
            if (shape->kind == PageRowKind::Field)
                group.clear();
            QStringList record{CsvWriter::textCell(tab.caption), CsvWriter::textCell(group),
                               CsvWriter::textCell(shape->text.trimmed())};
            for (const PageContent &page : tab.pages) {
                // A page with no row i gives a default-constructed PageRow, and its two cells come
                // from that default row.
                const PageRow cell = page.rows.value(i);
                record << CsvWriter::textCell(cell.value.trimmed()) << PageExport::number(cell.type, cell.stored);
            }
            record << CsvWriter::textCell(unit);
            writer.addRecord(record);
        }
    }
    return writer.bytes();
}

} // namespace TableExport
