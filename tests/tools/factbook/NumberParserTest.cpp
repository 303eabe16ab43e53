/*
 * Checks NumberParser::parse and ValueConverter::cleanText against tables of Factbook-style texts,
 * using Qt's data-driven tests. Each *_data slot declares columns and adds rows, and QTest then
 * runs the matching slot once per row, which reads the row through QFETCH. The parse rows cover
 * figures with thousands separators, scale words, signs and units, the NA forms, and texts that
 * must give no number. The cleanText rows cover how blanks collapse and how parts joined by " ++ "
 * are joined again.
 */
#include "tools/columns/ValueConverter.h"
#include "tools/factbook/NumberParser.h"

#include <QTest>

// The enum has to be a registered metatype before addColumn<K> and QFETCH can carry it through the
// test table.
Q_DECLARE_METATYPE(ParsedNumber::Kind)

class NumberParserTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void cleanText_data();
    void cleanText();
};

void NumberParserTest::parse_data()
{
    using K = ParsedNumber::Kind;
    QTest::addColumn<QString>("text");
    QTest::addColumn<K>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");

    // The thousands comma is dropped and the words after the figure become the unit, so "83,871 sq
    // km" gives 83871 with unit "sq km".
    QTest::newRow("area") << "83,871 sq km" << K::Number << 83871.0 << "sq km";
    QTest::newRow("population with year") << "8,665,550 (July 2015 est.)" << K::Number << 8665550.0 << "";
    // Only the first " ++ " segment is read, and its scale word multiplies the figure: 395.5 ×
    // 10^9. A leading dollar sign does not become the unit, which stays empty.
    QTest::newRow("money, first of several")
            << "$395.5 billion (2014 est.) ++ $394.1 billion (2013 est.)" << K::Number << 395.5e9 << "";
    QTest::newRow("negative percent") << "-0.52% (2015 est.)" << K::Number << -0.52 << "%";
    QTest::newRow("ratio") << "1.05 male(s)/female" << K::Number << 1.05 << "male(s)/female";
    QTest::newRow("scale word and unit") << "68.02 billion kWh (2013 est.)" << K::Number << 68.02e9 << "kWh";
    QTest::newRow("trillion") << "$17.42 trillion (2014 est.)" << K::Number << 17.42e12 << "";
    QTest::newRow("million, no dollar") << "3.86 million (2014 est.)" << K::Number << 3.86e6 << "";
    // A minus sign is accepted on either side of the dollar sign, as this row and the next show.
    QTest::newRow("minus before dollar") << "-$1.2 billion (2014 est.)" << K::Number << -1.2e9 << "";
    QTest::newRow("minus after dollar") << "$-7.9 million" << K::Number << -7.9e6 << "";
    QTest::newRow("unit with note") << "0 km (landlocked)" << K::Number << 0.0 << "km";
    QTest::newRow("unit before semicolon")
            << "1,600 km; note - borders the Caspian Sea" << K::Number << 1600.0 << "km";
    QTest::newRow("empty first segment") << " ++ 24 (2013)" << K::Number << 24.0 << "";
    QTest::newRow("whole number") << "52 (2013)" << K::Number << 52.0 << "";
    // A scale word counts only when it stands as a word of its own. Glued to the figure it stays
    // in the unit, and 5 is not multiplied.
    QTest::newRow("scale word is not glued") << "5millionaires" << K::Number << 5.0 << "millionaires";
    // A comma counts as a thousands separator only when a digit follows it. Otherwise parsing
    // stops at 12 and the rest, comma included, becomes the unit.
    QTest::newRow("comma not followed by a digit") << "12, 13" << K::Number << 12.0 << ", 13";

    QTest::newRow("NA") << "NA" << K::NotAvailable << 0.0 << "";
    QTest::newRow("NA dollar") << "$NA" << K::NotAvailable << 0.0 << "";
    // NotAvailable rows still carry a unit, and parse() checks it even though no value is
    // compared.
    QTest::newRow("NA percent") << "NA% (2012)" << K::NotAvailable << 0.0 << "%";
    QTest::newRow("NA with unit") << "NA bbl (1 January 2015 est.)" << K::NotAvailable << 0.0 << "bbl";

    // The final edition sometimes puts the estimate's year first.
    QTest::newRow("year first") << "(2017 est.) 77.9" << K::Number << 77.9 << "";
    QTest::newRow("no number: word") << "uninhabited" << K::NoNumber << 0.0 << "";
    QTest::newRow("no number: see entry") << "see entry for West Bank" << K::NoNumber << 0.0 << "";
    QTest::newRow("no number: qualified") << "less than 1 (2014 est.)" << K::NoNumber << 0.0 << "";
    // NA is recognised only as a whole word, so "NAURU" is a word standing before the figure and
    // the text has no number.
    QTest::newRow("no number: NAURU is a word") << "NAURU 10" << K::NoNumber << 0.0 << "";
    QTest::newRow("no number: empty") << "" << K::NoNumber << 0.0 << "";
    QTest::newRow("no number: separators only") << " ++ ++ " << K::NoNumber << 0.0 << "";
    QTest::newRow("no number: lone dollar") << "$" << K::NoNumber << 0.0 << "";
}

void NumberParserTest::parse()
{
    QFETCH(QString, text);
    QFETCH(ParsedNumber::Kind, kind);
    QFETCH(double, value);
    QFETCH(QString, unit);

    // The value is compared only for Number rows, and the unit only when the kind is not NoNumber.
    // The value and unit columns of NoNumber rows are therefore never checked.
    const ParsedNumber parsed = NumberParser::parse(text);
    QCOMPARE(parsed.kind, kind);
    if (kind == ParsedNumber::Kind::Number)
        QCOMPARE(parsed.value, value);
    if (kind != ParsedNumber::Kind::NoNumber)
        QCOMPARE(parsed.unit, unit);
}

void NumberParserTest::cleanText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");
    // Runs of spaces and line breaks collapse to one space, and the ends are trimmed.
    QTest::newRow("blanks") << "  a   b \n c "
                            << "a b c";
    // In these rows, " ++ " parts are joined with "; ", except after a part that ends in a full
    // stop, which is followed by a space. Empty parts are dropped, as the last row shows.
    QTest::newRow("list") << "party A ++ party B"
                          << "party A; party B";
    QTest::newRow("paragraphs") << "One. ++ Two."
                                << "One. Two.";
    QTest::newRow("empty parts") << " ++ a ++ ++ b"
                                 << "a; b";
}

void NumberParserTest::cleanText()
{
    QFETCH(QString, text);
    QFETCH(QString, clean);
    QCOMPARE(ValueConverter::cleanText(text), clean);
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(NumberParserTest)
#include "NumberParserTest.moc"
