/*
 * Checks FigureWords, which writes a double in words from a trailer and a currency flag, in two
 * data-driven tests run in the English locale. text() writes the value with four significant
 * digits. besidePage() writes the same kind of words only when the page text lacks them, and an
 * empty string otherwise. A scale word inside the trailer multiplies the value before a new word
 * is chosen, so 1410 with "million people" becomes 1.41 billion people.
 */
#include "core/numbers/FigureWords.h"

#include <QTest>

#include <cmath>

// A figure in words from the page's unit and the field's type, as the
// charts, Rank and Compare write it.
class FigureWordsTest : public QObject
{
    Q_OBJECT

private slots:
    // Ticks, legends and hovering write a value in words from the page's
    // unit and the field's type.
    void valuesInWords_data()
    {
        QTest::addColumn<QString>("trailer");
        QTest::addColumn<bool>("currency");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("words");
        QTest::newRow("zero") << "people" << false << 0.0 << "0 people";
        QTest::newRow("tiny") << "sq km" << false << 0.00042 << "0.00042 sq km";
        // With an empty trailer, 45000 still gets a scale word, thousand, under these arguments.
        QTest::newRow("thousands") << "" << false << 45000.0 << "45 thousand";
        // 3730 billion is 3.73e12, so the word moves up to trillion, and the dollar sign goes
        // before the digits.
        QTest::newRow("money in billions") << "billion" << true << 3730.0 << "$3.73 trillion";
        // The minus sign comes before the dollar sign.
        QTest::newRow("negative money") << "million" << true << -412.5 << "-$412.5 million";
        QTest::newRow("1e12") << "" << false << 1e12 << "1 trillion";
        QTest::newRow("people") << "million people" << false << 1410.0 << "1.41 billion people";
        QTest::newRow("a share") << "%" << false << 5.25 << "5.25%";
        // 123456789 at four significant digits is 123.5 million.
        QTest::newRow("four digits at most") << "" << false << 123456789.0 << "123.5 million";
    }
    void valuesInWords()
    {
        QFETCH(QString, trailer);
        QFETCH(bool, currency);
        QFETCH(double, value);
        QFETCH(QString, words);
        QCOMPARE(FigureWords(trailer, currency).text(value, 4, true, QLocale(QLocale::English)), words);
    }

    // Beside a page's text: the words of a figure of a million or more,
    // unless the page already gives those words.
    void wordsBesideThePage_data()
    {
        QTest::addColumn<QString>("trailer");
        QTest::addColumn<bool>("currency");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pageText");
        QTest::addColumn<QString>("words");
        QTest::newRow("people") << "people" << false << 1410000000.0 << "1,410,000,000 people "
                                << "1.41 billion people";
        // 47500.25 million is 47.50025 billion, shown as $47.5 billion.
        QTest::newRow("money in millions") << "million" << true << 47500.25 << "$47,500.25 million"
                                           << "$47.5 billion";
        QTest::newRow("area") << "sq km" << false << 1259200.0 << "1,259,200.0 sq km"
                              << "1.26 million sq km";
        QTest::newRow("negative money") << "billion" << true << -3730.0 << "-$3,730 billion"
                                        << "-$3.73 trillion";
        // Below a million nothing is added, even with a unit trailer.
        QTest::newRow("below a million") << "sq km" << false << 82445.5 << "82,445.5 sq km"
                                         << "";
        // The page text already carries the word billion, so nothing is added.
        QTest::newRow("the page's own words") << "billion" << false << 620.0 << "620 billion "
                                              << "";
        QTest::newRow("a figure stored in words") << "" << true << 943.1e9 << "$943.1 billion"
                                                  << "";
        QTest::newRow("a share") << "%" << false << 5.2 << "5.2%"
                                 << "";
        // NaN gives no words.
        QTest::newRow("not a number") << "people" << false << std::nan("") << "NA"
                                      << "";
    }
    void wordsBesideThePage()
    {
        QFETCH(QString, trailer);
        QFETCH(bool, currency);
        QFETCH(double, value);
        QFETCH(QString, pageText);
        QFETCH(QString, words);
        QCOMPARE(FigureWords(trailer, currency).besidePage(value, pageText, QLocale(QLocale::English)), words);
    }
};

QTEST_APPLESS_MAIN(FigureWordsTest)
#include "FigureWordsTest.moc"
