/*
 * Exercises four static functions of ValueConverter on columns built by slotColumn. shownText
 * turns a Factbook text into the value shown. typeFigures decides from a column's texts whether it
 * holds figures and records unit, prefix and scale words. figure reads one number, and yearTexts
 * splits a slot into per-year texts. Each function has a _data slot that declares columns and
 * rows, and a matching slot that fetches them with QFETCH and runs once per row. Only section,
 * field, slot, name, kind and unit are set; every other member is left as a default-constructed
 * ColumnSpec has it.
 */
#include "tools/columns/ValueConverter.h"
#include "tools/factbook/FactbookOutline.h"

#include <QTest>

namespace {

// With no slot the name is the field alone; otherwise it is "field: slot". For example, ("Area",
// "total") gives "Area: total".
ColumnSpec slotColumn(const QString &section, const QString &field, const QString &slot)
{
    ColumnSpec column;
    column.section = section;
    column.field = field;
    column.slot = slot;
    column.name = slot.isEmpty() ? field : field + QStringLiteral(": ") + slot;
    return column;
}

} // namespace

class ValueConverterTest : public QObject
{
    Q_OBJECT

private slots:
    // html says whether the input is markup. figures makes the column Double instead of Memo, and
    // the last two rows show that only a Double column turns a leading '-' into U+2212.
    void shownText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("figures");
        QTest::addColumn<QString>("shown");
        // The words that only repeat the part's name go; its own text stays whole.
        QTest::newRow("part's name inside")
                << "Land use"
                << "agricultural land: arable land"
                << "arable land: 16.6% (2023 est.)" << false << false << "16.6% (2023 est.)";
        // Only the slot's last part is matched ("total" of "improved: total"), and case does not
        // matter: "Total: " goes.
        QTest::newRow("part's name, another case")
                << "Sanitation facility access"
                << "improved: total"
                << "Total: 96.6% of population" << false << false << "96.6% of population";
        // "Vienna" is not the slot name "name", so the colon and what precedes it stay.
        QTest::newRow("a name that is not the part's")
                << "Capital"
                << "name"
                << "Vienna: the city" << false << false << "Vienna: the city";
        // With html set, the tags and the leading "note:" label are dropped, together with the
        // no-break space after it.
        QTest::newRow("note") << "Executive branch"
                              << "note"
                              << "<strong>note:</strong>\u00a0the president is both chief of state and head of "
                                 "government"
                              << true << false << "the president is both chief of state and head of government";
        // Only a bare "note:" label goes; "note 1:" carries a number and stays.
        QTest::newRow("numbered note kept") << "Natural resources"
                                            << "note"
                                            << "note 1: coltan" << false << false << "note 1: coltan";
        // With no slot, "description:" still goes. "meaning:" on the next paragraph stays, and the
        // double <br> gives one CR LF.
        QTest::newRow("flag description")
                << "Flag" << QString() << "description: two equal vertical bands<br><br>meaning: green" << true
                << false << "two equal vertical bands\r\nmeaning: green";
        // The Factbook's line breaks stay line breaks, one between paragraphs.
        QTest::newRow("paragraphs of the 2015 edition")
                << "Background" << QString() << "Once an empire. ++ Now a republic." << false << false
                << "Once an empire.\r\nNow a republic.";
        // Each "<em><br>year:</em>" starts a new line; the break at the very start is dropped, so
        // the text does not open with an empty line.
        QTest::newRow("election results")
                << "Executive branch"
                << "election results"
                << "<em><br>2024:</em> TRUMP elected<br><em><br>2020:</em> BIDEN elected" << true << false
                << "2024: TRUMP elected\r\n2020: BIDEN elected";
        // A real -1 reads as a figure, not as the page's NA.
        QTest::newRow("minus one kept from NA") << "Population growth rate" << QString() << "-1% (2024 est.)"
                                                << false << true << "\u22121% (2024 est.)";
        // In a Memo column the ASCII hyphen stays as written.
        QTest::newRow("minus one in a text")
                << "Climate" << QString() << "-1 degree" << false << false << "-1 degree";
    }
    void shownText()
    {
        QFETCH(QString, field);
        QFETCH(QString, slot);
        QFETCH(QString, text);
        QFETCH(bool, html);
        QFETCH(bool, figures);
        QFETCH(QString, shown);
        // Every row uses the Government section; only field, slot and kind vary.
        ColumnSpec column = slotColumn(QStringLiteral("Government"), field, slot);
        column.kind = figures ? ValueKind::Double : ValueKind::Memo;
        QCOMPARE(ValueConverter::shownText(column, text, html), shown);
    }

    // texts are one column's values. unit, prefix and scaleWords are compared only on rows where
    // figures is true.
    void typeFigures_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("figures");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("scaleWords");
        // "NA" and "less than 1 sq km" sit among the texts, yet the column is still typed as
        // figures in sq km.
        QTest::newRow("area") << QStringList{"83,871 sq km", "9,833,517 sq km",  "21 sq km", "468 sq km",
                                             "NA",           "less than 1 sq km"}
                              << true << "sq km" << QString() << false;
        // "$" is recorded as a prefix, not a unit, and the words trillion and billion set
        // scaleWords; a minus may precede the "$".
        QTest::newRow("money in words")
                << QStringList{"$25.676 trillion (2024 est.)", "$29,730 (2019 est.)", "-$1.2 billion"} << true
                << QString() << "$" << true;
        // The unit is what follows the number, "%"; the remark in parentheses does not change it.
        QTest::newRow("a rate with its remark")
                << QStringList{"18.99% (male 31,171,623/female 29,845,713)", "17.3%"} << true << "%" << QString()
                << false;
        // A unit may contain digits and a comma, as in "physicians/1,000 population".
        QTest::newRow("physician density")
                << QStringList{"1.66 physicians/1,000 population (2022)", "2.61 physicians/1,000 population"}
                << true << "physicians/1,000 population" << QString() << false;
        QTest::newRow("names") << QStringList{"Vienna", "Paris", "7 September 2024"} << false << QString()
                               << QString() << false;
        // Each text starts with a number but reads as a date, so the column holds no figures.
        QTest::newRow("dates") << QStringList{"5 July 1962 (from France)", "4 July 1776 (declared)"} << false
                               << QString() << QString() << false;
        // Two numbers and compass letters per text: not figures.
        QTest::newRow("coordinates") << QStringList{"36 45 N, 3 03 E", "38 53 N, 77 02 W"} << false << QString()
                                     << QString() << false;
        // A column of only "NA" gives nothing to type from.
        QTest::newRow("only NA") << QStringList{"NA", "NA"} << false << QString() << QString() << false;
    }
    void typeFigures()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, figures);
        QFETCH(QString, unit);
        QFETCH(QString, prefix);
        QFETCH(bool, scaleWords);
        ColumnSpec column = slotColumn(QStringLiteral("Geography"), QStringLiteral("Area"), QString());
        // typeFigures writes its verdict into the column it is passed.
        ValueConverter::typeFigures(column, texts);
        QCOMPARE(column.figures(), figures);
        if (figures) {
            QCOMPARE(column.unit, unit);
            QCOMPARE(column.prefix, prefix);
            QCOMPARE(column.scaleWords, scaleWords);
        }
    }

    // When has is false, figure must return an empty optional and the figure column is ignored.
    void figure_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("has");
        QTest::addColumn<double>("figure");
        // Scale words multiply: "$25.676 trillion" reads as 25.676e12, and the "(2024 est.)"
        // remark is ignored.
        QTest::newRow("money in words") << QString() << "$25.676 trillion (2024 est.)" << true << 25.676e12;
        QTest::newRow("negative money") << QString() << "-$1.2 billion" << true << -1.2e9;
        // Thousands commas are dropped: "83,871" reads as 83871.
        QTest::newRow("with its unit") << "sq km"
                                       << "83,871 sq km" << true << 83871.0;
        // The unit matches without regard to case: "KWH" for "kWh".
        QTest::newRow("the unit's case") << "kWh"
                                         << "51,000 KWH" << true << 51000.0;
        // U+2212 reads as a minus, giving -1 and not NA.
        QTest::newRow("minus one kept from NA") << "%"
                                                << "\u22121% (2024 est.)" << true << -1.0;
        // A text ending in another unit gives no figure.
        QTest::newRow("another unit") << "sq km"
                                      << "12 nm" << false << 0.0;
        // Words before the number give no figure.
        QTest::newRow("words") << "sq km"
                               << "less than 1 sq km" << false << 0.0;
        QTest::newRow("NA") << "%"
                            << "NA" << false << 0.0;
        // Rare parts written after the figure, each on a line of its own.
        QTest::newRow("lines after it") << "km"
                                        << "97 km\r\nnote: 123 km of it narrow gauge" << true << 97.0;
    }
    void figure()
    {
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QFETCH(bool, has);
        QFETCH(double, figure);
        ColumnSpec column = slotColumn(QStringLiteral("Economy"), QStringLiteral("Exports"), QString());
        column.kind = ValueKind::Double;
        column.unit = unit;
        // Reads the text first in a Double column with the row's unit; the Memo check below must
        // give no figure whatever the text.
        const std::optional<double> read = ValueConverter::figure(column, text);
        QCOMPARE(read.has_value(), has);
        if (has)
            QCOMPARE(*read, figure);
        // A column of texts has no figures.
        column.kind = ValueKind::Memo;
        QVERIFY(!ValueConverter::figure(column, text));
    }

    // Rows with html false use the 2015 layout, where " ++ " separates entries. When year is above
    // zero the test adds one earlier entry for year minus one, so "final edition, by year" expects
    // 2024 then 2023.
    void yearTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("html");
        QTest::addColumn<QList<int>>("years");
        // Each entry with "(YYYY est.)" gives its year, in the order written.
        QTest::newRow("2015, several years")
                << "$17.42 trillion (2014 est.) ++ $17.01 trillion (2013 est.) ++ $16.64 trillion (2012 est.)"
                << 0 << false << QList<int>{2014, 2013, 2012};
        // One entry without a year makes the whole text give no years.
        QTest::newRow("2015, a year unnamed")
                << "$76 million (2014 est.) ++ $35.5 million" << 0 << false << QList<int>{};
        QTest::newRow("2015, one year") << "$46,400 (2014 est.)" << 0 << false << QList<int>{2014};
        // Paragraphs joined by " ++ " carry no years, so none are read.
        QTest::newRow("2015, paragraphs") << "Once an empire. ++ Now a republic." << 0 << false << QList<int>{};
        QTest::newRow("final edition, by year")
                << "$25.676 trillion (2024 est.)" << 2024 << true << QList<int>{2024, 2023};
        // Year 0 and no earlier entries give no years.
        QTest::newRow("final edition, no years") << "presidential republic" << 0 << true << QList<int>{};
    }
    void yearTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, year);
        QFETCH(bool, html);
        QFETCH(QList<int>, years);
        // The fields are the text, its year and the earlier entries, which start empty.
        SlotText slot{text, year, {}};
        if (year > 0)
            slot.earlier.append({year - 1, QStringLiteral("$24.977 trillion (2023 est.)")});
        QList<int> read;
        // Each result pairs a year with its text, and no text may be empty.
        for (const auto &[y, yearText] : ValueConverter::yearTexts(slot, html)) {
            read << y;
            QVERIFY(!yearText.isEmpty());
        }
        QCOMPARE(read, years);
    }
};

QTEST_GUILESS_MAIN(ValueConverterTest)
#include "ValueConverterTest.moc"
