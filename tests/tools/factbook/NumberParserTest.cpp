#include "tools/columns/ValueConverter.h"
#include "tools/factbook/NumberParser.h"

#include <QTest>

Q_DECLARE_METATYPE(ParsedNumber::Kind)

class NumberParserTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void convert_data();
    void convert();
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

    QTest::newRow("area") << "83,871 sq km" << K::Number << 83871.0 << "sq km";
    QTest::newRow("population with year") << "8,665,550 (July 2015 est.)" << K::Number << 8665550.0 << "";
    QTest::newRow("money, first of several")
            << "$395.5 billion (2014 est.) ++ $394.1 billion (2013 est.)" << K::Number << 395.5e9 << "";
    QTest::newRow("negative percent") << "-0.52% (2015 est.)" << K::Number << -0.52 << "%";
    QTest::newRow("ratio") << "1.05 male(s)/female" << K::Number << 1.05 << "male(s)/female";
    QTest::newRow("scale word and unit") << "68.02 billion kWh (2013 est.)" << K::Number << 68.02e9 << "kWh";
    QTest::newRow("trillion") << "$17.42 trillion (2014 est.)" << K::Number << 17.42e12 << "";
    QTest::newRow("million, no dollar") << "3.86 million (2014 est.)" << K::Number << 3.86e6 << "";
    QTest::newRow("minus before dollar") << "-$1.2 billion (2014 est.)" << K::Number << -1.2e9 << "";
    QTest::newRow("minus after dollar") << "$-7.9 million" << K::Number << -7.9e6 << "";
    QTest::newRow("unit with note") << "0 km (landlocked)" << K::Number << 0.0 << "km";
    QTest::newRow("unit before semicolon")
            << "1,600 km; note - borders the Caspian Sea" << K::Number << 1600.0 << "km";
    QTest::newRow("empty first segment") << " ++ 24 (2013)" << K::Number << 24.0 << "";
    QTest::newRow("whole number") << "52 (2013)" << K::Number << 52.0 << "";
    QTest::newRow("scale word is not glued") << "5millionaires" << K::Number << 5.0 << "millionaires";
    QTest::newRow("comma not followed by a digit") << "12, 13" << K::Number << 12.0 << ", 13";

    QTest::newRow("NA") << "NA" << K::NotAvailable << 0.0 << "";
    QTest::newRow("NA dollar") << "$NA" << K::NotAvailable << 0.0 << "";
    QTest::newRow("NA percent") << "NA% (2012)" << K::NotAvailable << 0.0 << "%";
    QTest::newRow("NA with unit") << "NA bbl (1 January 2015 est.)" << K::NotAvailable << 0.0 << "bbl";

    // The final edition sometimes puts the estimate's year first.
    QTest::newRow("year first") << "(2017 est.) 77.9" << K::Number << 77.9 << "";
    QTest::newRow("no number: word") << "uninhabited" << K::NoNumber << 0.0 << "";
    QTest::newRow("no number: see entry") << "see entry for West Bank" << K::NoNumber << 0.0 << "";
    QTest::newRow("no number: qualified") << "less than 1 (2014 est.)" << K::NoNumber << 0.0 << "";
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

    const ParsedNumber parsed = NumberParser::parse(text);
    QCOMPARE(parsed.kind, kind);
    if (kind == ParsedNumber::Kind::Number)
        QCOMPARE(parsed.value, value);
    if (kind != ParsedNumber::Kind::NoNumber)
        QCOMPARE(parsed.unit, unit);
}

void NumberParserTest::convert_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("canBeNegative");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("outcome");

    const auto row = [](const char *name, ValueKind kind, bool negative, double scale, const QString &text,
                        bool present, const QVariant &value, ValueOutcome outcome) {
        QTest::newRow(name) << int(kind) << negative << scale << text << present << value << int(outcome);
    };
    using K = ValueKind;
    using O = ValueOutcome;
    // Numbers not given are "not available": -1 where that cannot be a real value, the text NA elsewhere.
    row("NA in a column that cannot be negative", K::Double, false, 1, "NA", true, -1.0, O::NotAvailable);
    row("NA in a column that can be negative", K::Double, true, 1, "NA", true, "NA", O::NotAvailable);
    row("NA in a whole-number column", K::Short, false, 1, "NA", true, -1, O::NotAvailable);
    row("NA in a currency column", K::Currency, false, 1e6, "$NA", true, -1.0, O::NotAvailable);
    // Words are the fact: shown as the Factbook gives them, never as NA.
    row("no number", K::Double, false, 1, "no permanent inhabitants", true, "no permanent inhabitants",
        O::NoNumber);
    // No one lives there: none, which the page shows with its unit ("0 people").
    row("uninhabited is none", K::Double, false, 1, "uninhabited", true, 0.0, O::Number);
    row("not available is NA", K::Double, false, 1, "not available", true, -1.0, O::NotAvailable);
    // A range is not its first figure: its words, without the unit the page adds.
    row("range", K::Double, false, 1, "5%-6% (2015 est.)", true, "5-6", O::NoNumber);
    row("no number, note dropped", K::Double, false, 1, "less than 1 (2014 est.)", true, "less than 1",
        O::NoNumber);
    row("no number, leading note dropped", K::Double, false, 1, "(2024 est.) less than 1", true, "less than 1",
        O::NoNumber);
    row("missing entry", K::Double, false, 1, "", false, -1.0, O::Missing);
    row("missing entry, can be negative", K::Double, true, 1, "", false, "NA", O::Missing);
    row("scaled to the column's unit", K::Double, false, 1e6, "68.02 billion kWh", true, 68020.0, O::Number);
    row("scaled money", K::Currency, true, 1e6, "$-7.9 million", true, -7.9, O::Number);
    row("currency keeps four decimals", K::Currency, false, 1, "$1.234567", true, 1.2346, O::Number);
    row("negative where none can be", K::Double, false, 1, "-52.1%", true, -1.0, O::Rejected);
    row("negative where it can be", K::Double, true, 1, "-0.52%", true, -0.52, O::Number);
    row("short rounds", K::Short, false, 1, "52.6 (2013)", true, 53, O::Number);
    row("short overflow", K::Short, false, 1, "41,821", true, -1, O::Rejected);
    row("long holds more", K::Long, false, 1, "41,821", true, 41821, O::Number);
    row("text kept", K::Text, false, 1, " Vienna ", true, "Vienna", O::Text);
    row("empty text is Null", K::Memo, false, 1, "  ", true, {}, O::Missing);
    row("missing text is Null", K::Text, false, 1, "", false, {}, O::Missing);
}

void NumberParserTest::convert()
{
    QFETCH(int, kind);
    QFETCH(bool, canBeNegative);
    QFETCH(double, scale);
    QFETCH(QString, text);
    QFETCH(bool, present);
    QFETCH(QVariant, value);
    QFETCH(int, outcome);

    ColumnSpec column;
    column.name = QStringLiteral("Column");
    column.kind = static_cast<ValueKind>(kind);
    column.canBeNegative = canBeNegative;
    column.scale = scale;
    const ConvertedValue converted = ValueConverter::convert(column, text, present);
    QCOMPARE(int(converted.outcome), outcome);
    QCOMPARE(converted.value.isValid(), value.isValid());
    if (value.isValid()) {
        QCOMPARE(converted.value.typeId(), value.typeId());
        QCOMPARE(converted.value, value);
    }
}

void NumberParserTest::cleanText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");
    QTest::newRow("blanks") << "  a   b \n c "
                            << "a b c";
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

QTEST_GUILESS_MAIN(NumberParserTest)
#include "NumberParserTest.moc"
