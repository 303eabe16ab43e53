/*
 * Checks the text TemplateWriter::render builds from a ColumnCatalog, and checks that the shipped
 * factbook catalog keeps its row labels short and distinct. templateLayout renders a small
 * hand-built catalog and compares it byte for byte with the expected text. It then checks the line
 * endings of the shipped template and that the catalog constructor throws ImportError on a
 * repeated name or a name containing '|'. rowLabelsReadWell walks each tab of
 * ColumnCatalog::factbook() in column order and counts a group label each time the group changes,
 * so group headers and row names are checked together.
 */
#include "tools/ColumnCatalog.h"
#include "tools/ImportError.h"
#include "tools/TemplateWriter.h"

#include <QTest>

// Tests of the template the importer writes.
class TemplateWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void templateLayout();
    void rowLabelsReadWell();
};

void TemplateWriterTest::templateLayout()
{
    // The fields are positional. Judged by the expected text, the first is the row name, the
    // fourth the number in the row's second field, the fifth the unit, the eighth the group and
    // the ninth the tab.
    ColumnSpec area{"Total area",
                    {"Geography", "Area", "total"},
                    ValueKind::Double,
                    0,
                    "sq km",
                    1.0,
                    false,
                    "Area",
                    "Geography",
                    {},
                    false,
                    {},
                    false,
                    {}};
    // Water area differs from Total area only by name, so both rows render one after the other
    // under a single "~Area" line.
    ColumnSpec water = area;
    water.name = "Water area";
    // Coastline has no group, so leaving the Area group puts an empty line before its row.
    ColumnSpec coast{"Coastline",
                     {"Geography", "Coastline"},
                     ValueKind::Double,
                     1,
                     "km",
                     1.0,
                     false,
                     {},
                     "Geography",
                     {},
                     false,
                     {},
                     false,
                     {}};
    ColumnSpec capital{"Capital",
                       {"Government", "Capital", "name"},
                       ValueKind::Text,
                       0,
                       {},
                       1.0,
                       false,
                       {},
                       "Overview",
                       {},
                       false,
                       {},
                       false,
                       {}};
    // Columns come capital first, and tabs are ordered Overview then Geography. Rows are written
    // per tab in that tab order, and the picture tab "Flag" follows as a bare "!Flag" line with no
    // rows.
    const ColumnCatalog catalog({capital, area, water, coast}, {"Overview", "Geography"}, "Flag");
    // Each tab opens with "!" and its name, then an empty line. A group opens with "~" and its
    // name. A row is name|number|unit|, so Capital, which has no unit, gives "Capital|0||".
    QCOMPARE(TemplateWriter::render(catalog),
             QByteArray("!Overview\r\n\r\nCapital|0||\r\n!Geography\r\n\r\n~Area\r\nTotal area|0|sq km|\r\n"
                        "Water area|0|sq km|\r\n\r\nCoastline|1|km|\r\n!Flag\r\n"));

    // The shipped template: every line ends in CR LF, the picture tab comes last.
    const QByteArray text = TemplateWriter::render(ColumnCatalog::factbook());
    QVERIFY(text.endsWith("\r\n!Flag\r\n"));
    // Equal counts of '\n', '\r' and "\r\n" mean there is no lone LF and no lone CR anywhere in
    // the text.
    QCOMPARE(text.count('\n'), text.count("\r\n"));
    QCOMPARE(text.count('\r'), text.count("\r\n"));
    // Two columns with the same name are refused when the catalog is built.
    QVERIFY_THROWS_EXCEPTION(ImportError, ColumnCatalog({capital, capital}, {"Overview"}, "Flag"));
    ColumnSpec barred = capital;
    barred.name = "Capital|city";
    // '|' separates a row's fields, so a name containing it is refused.
    QVERIFY_THROWS_EXCEPTION(ImportError, ColumnCatalog({barred}, {"Overview"}, "Flag"));
}

void TemplateWriterTest::rowLabelsReadWell()
{
    // The list's Field column starts 2,500 twips wide: beside the icon about
    // 20 characters show, and 16 after a sub-field's six blanks.
    constexpr int topLevel = 20;
    constexpr int subField = 16;
    const ColumnCatalog catalog = ColumnCatalog::factbook();
    for (const QString &tab : catalog.tabs()) {
        // Rows are as tall as the first: it is never a text of several paragraphs.
        const auto first = std::find_if(catalog.columns().cbegin(), catalog.columns().cend(),
                                        [&tab](const ColumnSpec &column) { return column.tab == tab; });
        QVERIFY(first != catalog.columns().cend());
        QVERIFY2(first->kind != ValueKind::Memo, qPrintable(first->name));
        QSet<QString> seen;
        QString openGroup;
        // Every label must fit the room given and must not repeat within the tab; group headers
        // and row names share one set.
        const auto row = [&](const QString &label, int room) {
            QVERIFY2(label.size() <= room, qPrintable(tab + ": " + label));
            QVERIFY2(!seen.contains(label), qPrintable(tab + ": " + label));
            seen.insert(label);
        };
        for (const ColumnSpec &column : catalog.columns()) {
            if (column.tab != tab)
                continue;
            // A header is counted when a run of one group starts. A group that reappears later
            // counts again and then fails the repeat check.
            if (!column.group.isEmpty() && column.group != openGroup)
                row(column.group, topLevel);
            // openGroup also becomes empty on an ungrouped column, so the same group after it
            // opens a new run.
            openGroup = column.group;
            // Grouped rows get less room. A 17-character label passes as a top-level row (at most
            // 20) but fails inside a group (at most 16).
            row(column.name, column.group.isEmpty() ? topLevel : subField);
        }
    }
}

QTEST_GUILESS_MAIN(TemplateWriterTest)
#include "TemplateWriterTest.moc"
