/*
 * Checks ValueFormatter in two parts. format() turns a value's text into display text from a type
 * code, a precision and a trailer, writes a -1 as NA, and follows the default locale unless one is
 * passed. applyNumberPattern() rounds a number text half away from zero to the given decimals and
 * groups it in the locale, leaving any text it cannot read unchanged. A precision out of range
 * makes either throw an AppError numbered InvalidArgument. cleanup() puts the default locale back
 * to C, because format() sets it for each row.
 */
#include "core/errors/AppError.h"
#include "core/page/ValueFormatter.h"

#include <QLocale>
#include <QTest>

namespace {
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
}

class ValueFormatterTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void format_data();
    void format();
    void negativePrecisionFails_data();
    void negativePrecisionFails();
    void numberPattern_data();
    void numberPattern();
    void numberPatternRejectsPrecisionOutOfRange();
    void largeExponentShowsEveryDigit();
};

void ValueFormatterTest::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void ValueFormatterTest::format_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("trailer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Precision 2 pads 1234.5 to two decimals, and the trailer follows after one blank.
    QTest::newRow("double grouped") << English << 7 << 2 << "km"
                                    << "1234.5"
                                    << "1,234.50 km";
    QTest::newRow("integer") << English << 3 << 0 << "people"
                             << "12345"
                             << "12,345 people";
    // 12.25 at one decimal rounds half up to 12.3.
    QTest::newRow("single half up") << English << 6 << 1 << "%"
                                    << "12.25"
                                    << "12.3 %";
    // An empty trailer still leaves the blank.
    QTest::newRow("half to whole") << English << 7 << 0 << ""
                                   << "0.5"
                                   << "1 ";
    QTest::newRow("negative double") << English << 7 << 2 << "km"
                                     << "-1.5"
                                     << "-1.50 km";
    QTest::newRow("currency") << English << 5 << 0 << ""
                              << "1500000"
                              << "$1,500,000 ";
    // Currency puts the dollar sign before the minus, as $-2.50.
    QTest::newRow("negative currency") << English << 5 << 2 << "million"
                                       << "-2.5"
                                       << "$-2.50 million";
    // This type code keeps 1234567 plain, with no grouping and no decimals, whatever the
    // precision.
    QTest::newRow("long stays plain") << English << 4 << 2 << "people"
                                      << "1234567"
                                      << "1234567 people";
    QTest::newRow("double -1") << English << 7 << 2 << "km"
                               << "-1"
                               << "NA km";
    // -1 becomes NA for each numeric type code shown, with the trailer kept.
    QTest::newRow("integer -1") << English << 3 << 0 << "people"
                                << "-1"
                                << "NA people";
    QTest::newRow("currency -1") << English << 5 << 2 << ""
                                 << "-1"
                                 << "$NA ";
    // For text, a leading -1 followed by words still becomes NA, while -1.5 is kept as written.
    QTest::newRow("text -1 with words") << English << 10 << 0 << ""
                                        << "-1 abc"
                                        << "NA ";
    QTest::newRow("text -1.5") << English << 10 << 0 << ""
                               << "-1.5 kg"
                               << "-1.5 kg ";
    // Blanks between the sign and the digits do not stop a -1 from reading as NA.
    QTest::newRow("blanks inside -1") << English << 7 << 2 << "km"
                                      << "- 1.00"
                                      << "NA km";
    // Null arrives as empty text: nothing comes before the blank and trailer, though currency
    // still adds its sign.
    QTest::newRow("null") << English << 7 << 2 << "km"
                          << ""
                          << " km";
    QTest::newRow("null currency") << English << 5 << 2 << ""
                                   << ""
                                   << "$ ";
    QTest::newRow("date") << English << 8 << 2 << ""
                          << "7/4/2015"
                          << "7/4/2015 ";
    // The trailer is not trimmed: "abc", one blank, then the trailer with its own spaces.
    QTest::newRow("trailer spaces kept") << English << 10 << 0 << "  sq km  "
                                         << "abc"
                                         << "abc   sq km  ";

    // Under German the grouping and decimal mark swap, and point-form text from the database is
    // still read.
    QTest::newRow("de double") << German << 7 << 2 << "km"
                               << "1234.5"
                               << "1.234,50 km";
    QTest::newRow("de negative") << German << 7 << 2 << "km"
                                 << "-1.5"
                                 << "-1,50 km";
    QTest::newRow("de comma text -1") << German << 7 << 2 << "km"
                                      << "-1,5"
                                      << "NA km";
    QTest::newRow("de currency") << German << 5 << 2 << ""
                                 << "-1234.5"
                                 << "$-1.234,50 ";
}

// The user's locale is the default locale; the formatter must follow it.
void ValueFormatterTest::format()
{
    QFETCH(QLocale, locale);
    QFETCH(int, typeCode);
    QFETCH(int, precision);
    QFETCH(QString, trailer);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // Set for each row; cleanup() puts the C locale back afterwards.
    QLocale::setDefault(locale);
    QCOMPARE(ValueFormatter::format(typeCode, text, qint16(precision), trailer), expected);
}

void ValueFormatterTest::negativePrecisionFails_data()
{
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<QString>("text");

    QTest::newRow("double") << 7 << "1234";
    QTest::newRow("currency -1") << 5 << "-1";
    QTest::newRow("text") << 10 << "abc";
    QTest::newRow("date") << 8 << "7/4/2015";
}

void ValueFormatterTest::negativePrecisionFails()
{
    QFETCH(int, typeCode);
    QFETCH(QString, text);

    try {
        // Each type code, text and date included, rejects a negative precision; even -1, which
        // would otherwise be NA, throws.
        ValueFormatter::format(typeCode, text, -1, QStringLiteral("km"), English);
        QFAIL("a negative precision was accepted");
    } catch (const AppError &error) {
        QCOMPARE(error.number(), ErrorNumber::InvalidArgument);
        QVERIFY(!error.description().isEmpty());
    }
}

void ValueFormatterTest::numberPattern_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    // Rounding on the decimal digits, half away from zero.
    QTest::newRow("1.005") << English << "1.005" << 2 << "1.01";
    // 0.125 lies exactly halfway and goes up to 0.13, away from zero. 1.005, not exact as a
    // double, also gives 1.01, so the rounding works on the digits of the text.
    QTest::newRow("0.125") << English << "0.125" << 2 << "0.13";
    QTest::newRow("2.5") << English << "2.5" << 0 << "3";
    QTest::newRow("-2.5") << English << "-2.5" << 0 << "-3";
    // The carry adds an integer digit and a group: 999.995 becomes 1,000.00.
    QTest::newRow("carry") << English << "999.995" << 2 << "1,000.00";
    QTest::newRow("below half") << English << "0.0049999" << 2 << "0.00";
    // A negative that rounds to zero loses its sign.
    QTest::newRow("negative to zero") << English << "-0.004" << 2 << "0.00";
    QTest::newRow("negative zero") << English << "-0" << 1 << "0.0";
    // An exponent is read in either case and with or without a sign.
    QTest::newRow("small exponent") << English << "1.5E-07" << 2 << "0.00";
    QTest::newRow("small exponent shown") << English << "1.5e-7" << 8 << "0.00000015";
    // A large exponent is written out with every digit and grouped, never in exponent form.
    QTest::newRow("large exponent") << English << "1E+20" << 0 << "100,000,000,000,000,000,000";
    QTest::newRow("exponent inside digits") << English << "1.23456e3" << 1 << "1,234.6";
    // 23 digits, more than a double holds, come out unchanged and grouped.
    QTest::newRow("more digits than pattern")
            << English << "12345678901234567890123" << 0 << "12,345,678,901,234,567,890,123";
    QTest::newRow("padding") << English << "7" << 3 << "7.000";
    QTest::newRow("plus sign") << English << "+7" << 1 << "7.0";
    QTest::newRow("bare fraction") << English << ".5" << 1 << "0.5";
    QTest::newRow("trailing point") << English << "5." << 0 << "5";
    // Leading zeros are dropped.
    QTest::newRow("leading zeros") << English << "000123" << 0 << "123";
    // Blanks around the number are trimmed; blanks inside it, as below, make it unreadable.
    QTest::newRow("blanks around") << English << " 42\t" << 0 << "42";
    QTest::newRow("en locale form") << English << "1,234,567.5" << 1 << "1,234,567.5";

    // Texts that are no number stay as they are.
    QTest::newRow("empty") << English << "" << 2 << "";
    QTest::newRow("NA") << English << "NA" << 2 << "NA";
    QTest::newRow("word") << English << "abc" << 2 << "abc";
    QTest::newRow("two points") << English << "1.2.3" << 2 << "1.2.3";
    QTest::newRow("sign only") << English << "-" << 2 << "-";
    QTest::newRow("exponent without digits") << English << "1e" << 2 << "1e";
    QTest::newRow("blank inside") << English << "12 345" << 0 << "12 345";
    // Groups must be three digits, so this English text stays as it is.
    QTest::newRow("bad grouping") << English << "12,34,567" << 0 << "12,34,567";
    QTest::newRow("comma decimal in en") << English << "1,5" << 2 << "1,5";
    QTest::newRow("number then word") << English << "12kg" << 0 << "12kg";
    // An exponent this large leaves the text unchanged, in both directions, rather than rounding
    // it.
    QTest::newRow("huge exponent") << English << "1e999999" << 0 << "1e999999";
    QTest::newRow("huge negative exponent") << English << "1E-999999" << 2 << "1E-999999";

    // German: point form from the database, or the locale's own form.
    QTest::newRow("de point form") << German << "1234.5" << 2 << "1.234,50";
    // Point form is tried first: German "1.234" is read as 1.234, not 1234, and shown as 1,23.
    QTest::newRow("de point form wins") << German << "1.234" << 2 << "1,23";
    // When point form fails, the locale's own form is read: 1.234,5 becomes 1.234,50.
    QTest::newRow("de locale form") << German << "1.234,5" << 2 << "1.234,50";
    QTest::newRow("de locale rounding") << German << "1,005" << 2 << "1,01";
    QTest::newRow("de negative to zero") << German << "-0,004" << 2 << "0,00";
    QTest::newRow("de large exponent") << German << "1E+20" << 0 << "100.000.000.000.000.000.000";
    // Neither form reads 1.2.3, so it stays as given.
    QTest::newRow("de bad grouping") << German << "1.2.3" << 0 << "1.2.3";
    QTest::newRow("de two commas") << German << "1,2,3" << 0 << "1,2,3";
}

void ValueFormatterTest::numberPattern()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(int, precision);
    QFETCH(QString, expected);

    QCOMPARE(ValueFormatter::applyNumberPattern(text, precision, locale), expected);
}

void ValueFormatterTest::numberPatternRejectsPrecisionOutOfRange()
{
    // -1 and 32768, one more than a qint16 can hold, both throw.
    for (int precision : {-1, 32768}) {
        try {
            ValueFormatter::applyNumberPattern(QStringLiteral("1"), precision, English);
            QFAIL(qPrintable(QStringLiteral("precision %1 was accepted").arg(precision)));
        } catch (const AppError &error) {
            QCOMPARE(error.number(), ErrorNumber::InvalidArgument);
        }
    }
}

void ValueFormatterTest::largeExponentShowsEveryDigit()
{
    // 1E+400 is beyond a double's range, yet it is written out in full with grouping.
    const QString shown = ValueFormatter::applyNumberPattern(QStringLiteral("1E+400"), 0, English);
    QString expected = QStringLiteral("1");
    // 400 / 3 is 133 groups, giving 399 zeros after the 1, one short of 400.
    for (int i = 0; i < 400 / 3; ++i)
        expected += QStringLiteral(",000");
    expected.insert(1, QStringLiteral("0")); // 401 digits: the first group holds two
    QCOMPARE(shown, expected);
}

QTEST_GUILESS_MAIN(ValueFormatterTest)
#include "ValueFormatterTest.moc"
