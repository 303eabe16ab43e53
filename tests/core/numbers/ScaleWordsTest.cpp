/*
 * Checks ScaleWords in four data-driven tests. format() writes a value with Style's prefix, unit
 * and a scale word from wordsFrom up to trillion, after rounding to Style.significant digits, in
 * the given locale. read() turns such text back into a double, or nothing. rounded() is the
 * rounding step on its own. roundTrip ties the two ends together: what format() writes in the C
 * locale, read() gives back.
 */
#include "core/numbers/ScaleWords.h"

#include <QTest>

#include <limits>

class ScaleWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("wordsFrom");
        QTest::addColumn<int>("significant");
        QTest::addColumn<QString>("expected");
        const QString en = QStringLiteral("en_US");
        const QString dollar = QStringLiteral("$");
        QTest::newRow("trillion") << 25.676e12 << en << dollar << "" << 1e6 << 15 << "$25.676 trillion";
        // 25.676 * 1e12 carries floating-point noise; rounding to fifteen significant digits
        // removes it before formatting, so the output matches the row above.
        QTest::newRow("product noise dropped")
                << 25.676 * 1e12 << en << dollar << "" << 1e6 << 15 << "$25.676 trillion";
        QTest::newRow("billion, no padding") << 3.03e9 << en << dollar << "" << 1e6 << 15 << "$3.03 billion";
        QTest::newRow("whole billion") << 1e9 << en << ""
                                       << "" << 1e6 << 15 << "1 billion";
        QTest::newRow("million with unit") << 3.434e6 << en << ""
                                           << "cu m" << 1e6 << 15 << "3.434 million cu m";
        // Below wordsFrom the value is written in full, with group separators.
        QTest::newRow("below a million in full") << 29730.0 << en << dollar << "" << 1e6 << 15 << "$29,730";
        QTest::newRow("in full with unit") << 51000.0 << en << ""
                                           << "kWh" << 1e6 << 15 << "51,000 kWh";
        // wordsFrom 1e3 lets thousand be used; with 1e6 the same value would be written in full.
        QTest::newRow("thousand asked for") << 45000.0 << en << ""
                                            << "" << 1e3 << 15 << "45 thousand";
        QTest::newRow("below a thousand") << 999.0 << en << ""
                                          << "" << 1e3 << 15 << "999";
        // Every digit kept: in full where a word would need more than three decimals.
        QTest::newRow("every digit kept, in full") << 1410539758.0 << en << ""
                                                   << "" << 1e6 << 15 << "1,410,539,758";
        // 7711000 needs three decimals with million, so the word is used; 7711583 would need six
        // and is written in full.
        QTest::newRow("three decimals with a word")
                << 7711000.0 << en << dollar << "" << 1e6 << 15 << "$7.711 million";
        QTest::newRow("more in full") << 7711583.0 << en << dollar << "" << 1e6 << 15 << "$7,711,583";
        // With three significant digits, 1410539758 rounds to 1.41e9 first, so the word fits.
        QTest::newRow("significant digits asked for") << 1410539758.0 << en << ""
                                                      << "" << 1e6 << 3 << "1.41 billion";
        // Rounding comes before choosing the word: 999999.6 at six digits is 1000000, which
        // reaches wordsFrom.
        QTest::newRow("rounding up to the next word") << 999999.6 << en << ""
                                                      << "" << 1e6 << 6 << "1 million";
        // 999.96e9 at four digits is 1.000e12, written as $1 trillion rather than 1000 billion.
        QTest::newRow("rounding up within a word") << 999.96e9 << en << dollar << "" << 1e6 << 4 << "$1 trillion";
        // The minus goes before the prefix.
        QTest::newRow("negative") << -40.5e9 << en << dollar << "" << 1e6 << 15 << "-$40.5 billion";
        QTest::newRow("negative in full") << -1234.5 << en << ""
                                          << "" << 1e6 << 15 << "-1,234.5";
        QTest::newRow("fraction") << 0.44 << en << ""
                                  << "sq km" << 1e6 << 15 << "0.44 sq km";
        QTest::newRow("tiny") << 0.000123 << en << ""
                              << "" << 1e6 << 15 << "0.000123";
        QTest::newRow("tiny rounded") << 0.000123456 << en << ""
                                      << "" << 1e6 << 2 << "0.00012";
        QTest::newRow("zero") << 0.0 << en << dollar << "" << 1e6 << 15 << "$0";
        QTest::newRow("tiny negative") << -0.0000001 << en << ""
                                       << "" << 1e6 << 15 << "-0.0000001";
        // Trillion is the largest word; larger values grow the number written before it.
        QTest::newRow("beyond a trillion stays trillions") << 1.5e16 << en << ""
                                                           << "" << 1e6 << 15 << "15,000 trillion";
        // wordsFrom 1e9 keeps this value in full, so the German grouping and decimal comma show.
        QTest::newRow("German separators") << 1234567.89 << "de_DE"
                                           << ""
                                           << "" << 1e9 << 15 << "1.234.567,89";
        // The scale word stays English; only the decimal mark follows the locale.
        QTest::newRow("German word") << 2.5e9 << "de_DE"
                                     << ""
                                     << "" << 1e6 << 15 << "2,5 billion";
        // The group separator is the French locale's own character, not a plain blank.
        QTest::newRow("French group") << 29730.0 << "fr_FR"
                                      << ""
                                      << "" << 1e6 << 15 << QStringLiteral("29\u202f730");
        // A value that is not finite gives an empty string.
        QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << en << dollar << "" << 1e6 << 15
                                    << "";
    }

    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, localeName);
        QFETCH(QString, prefix);
        QFETCH(QString, unit);
        QFETCH(double, wordsFrom);
        QFETCH(int, significant);
        QFETCH(QString, expected);
        ScaleWords::Style style;
        style.prefix = prefix;
        style.unit = unit;
        style.wordsFrom = wordsFrom;
        style.significant = significant;
        QCOMPARE(ScaleWords::format(value, QLocale(localeName), style), expected);
    }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isFigure");
        QTest::addColumn<double>("expected");
        QTest::newRow("trillion") << "$25.676 trillion" << true << 25.676e12;
        QTest::newRow("negative with unit") << "-$1.134 trillion" << true << -1.134e12;
        QTest::newRow("in full with unit") << "51,000 kWh" << true << 51000.0;
        // A minus sign character is read like a hyphen, and a blank may stand between the number
        // and a unit.
        QTest::newRow("minus sign") << QStringLiteral("\u22121 %") << true << -1.0;
        QTest::newRow("fraction with unit") << "0.44 sq km" << true << 0.44;
        QTest::newRow("million with unit") << "3.434 million cu m" << true << 3.434e6;
        QTest::newRow("ungrouped") << "1234.5" << true << 1234.5;
        // Words before the number mean the text is no figure.
        QTest::newRow("words") << "less than 1 sq km" << false << 0.0;
        QTest::newRow("not available") << "NA" << false << 0.0;
        // Unlike scanNumber, which only clears groupsValid, read() rejects misplaced groups.
        QTest::newRow("loose groups") << "12,34 km" << false << 0.0;
        // A unit must be set off from the number by a blank.
        QTest::newRow("glued letters") << "12km" << false << 0.0;
        // A second number after the first makes the text no figure.
        QTest::newRow("a second figure") << "12 34" << false << 0.0;
    }

    void read()
    {
        QFETCH(QString, text);
        QFETCH(bool, isFigure);
        QFETCH(double, expected);
        const std::optional<double> value = ScaleWords::read(text);
        QCOMPARE(value.has_value(), isFigure);
        if (isFigure)
            QCOMPARE(*value, expected);
    }

    // What format() writes, read() reads back.
    void roundTrip_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::newRow("trillion") << -25.676e12 << "cu m";
        QTest::newRow("in full") << 29730.0 << "";
        QTest::newRow("tiny") << 0.000123 << "kWh";
    }

    void roundTrip()
    {
        QFETCH(double, value);
        QFETCH(QString, unit);
        // Only prefix and unit are set, so the round trip also runs through Style's default
        // wordsFrom and significant.
        ScaleWords::Style style;
        style.prefix = QStringLiteral("$");
        style.unit = unit;
        QCOMPARE(ScaleWords::read(ScaleWords::format(value, QLocale::c(), style)), std::optional<double>(value));
    }

    void rounded_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("significant");
        QTest::addColumn<double>("expected");
        QTest::newRow("noise") << 25.676 * 1e12 << 15 << 25676000000000.0;
        QTest::newRow("three digits") << 1410539758.0 << 3 << 1410000000.0;
        // -0.012345 at two significant digits keeps its sign: -0.012.
        QTest::newRow("negative") << -0.012345 << 2 << -0.012;
        // 0.1 + 0.2 is not exactly 0.3 as a double; a request for 40 digits is held at fifteen,
        // which gives 0.3.
        QTest::newRow("beyond fifteen clamped") << 0.1 + 0.2 << 40 << 0.3;
    }

    void rounded()
    {
        QFETCH(double, value);
        QFETCH(int, significant);
        QFETCH(double, expected);
        QCOMPARE(ScaleWords::rounded(value, significant), expected);
    }
};

QTEST_APPLESS_MAIN(ScaleWordsTest)
#include "ScaleWordsTest.moc"
