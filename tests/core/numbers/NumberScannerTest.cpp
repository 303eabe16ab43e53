/*
 * Checks scanNumber, which reads the number at the start of a text under a NumberSyntax. It
 * reports how many characters it took, its value and whether its group separators sat well, or
 * nothing when no digits start the text. scanWholeNumber, checked alongside, succeeds only where
 * that length covers the whole text.
 */
#include "core/numbers/NumberScanner.h"

#include <QTest>

class NumberScannerTest : public QObject
{
    Q_OBJECT

private slots:
    void scan_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("pointWithoutDigits");
        QTest::addColumn<int>("length"); // -1: no number
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("groupsValid");
        QTest::newRow("plain") << "12.5"
                               << "" << true << 4 << 12.5 << true;
        QTest::newRow("sign and exponent") << "-1.5e2kg"
                                           << "" << true << 6 << -150.0 << true;
        // An exponent needs digits: "e+" is left out and only the 3 is taken.
        QTest::newRow("exponent without digits") << "3e+x"
                                                 << "" << true << 1 << 3.0 << true;
        QTest::newRow("point first") << ".5"
                                     << "" << true << 2 << 0.5 << true;
        QTest::newRow("second point ends it") << "1.2.3"
                                              << "" << true << 3 << 1.2 << true;
        // With no group separator set, the comma ends the number at 12.
        QTest::newRow("comma is no point") << "12,5"
                                           << "" << true << 2 << 12.0 << true;
        QTest::newRow("no digits") << "-.e5"
                                   << "" << true << -1 << 0.0 << true;
        // A leading blank is not skipped, so no number starts the text.
        QTest::newRow("blank first") << " 3"
                                     << "" << true << -1 << 0.0 << true;
        QTest::newRow("trailing point kept") << "5."
                                             << "" << true << 2 << 5.0 << true;
        // With pointWithoutDigits off, a point with no digits after it stays outside the number.
        QTest::newRow("trailing point left") << "5."
                                             << "" << false << 1 << 5.0 << true;
        QTest::newRow("groups") << "1,234,567.5"
                                << "," << true << 11 << 1234567.5 << true;
        // Misplaced groups are still read, here as 1234, but groupsValid turns false.
        QTest::newRow("loose groups") << "12,34"
                                      << "," << true << 5 << 1234.0 << false;
        // A separator not followed by a digit is not taken.
        QTest::newRow("separator then blank") << "5, 6"
                                              << "," << true << 1 << 5.0 << true;
        // An exponent too large for a double still consumes every character and gives infinity.
        QTest::newRow("huge exponent") << "1e99999999999"
                                       << "" << true << 13 << qInf() << true;
    }

    void scan()
    {
        QFETCH(QString, text);
        QFETCH(QString, group);
        QFETCH(bool, pointWithoutDigits);
        QFETCH(int, length);
        QFETCH(double, value);
        QFETCH(bool, groupsValid);
        // Only the group separator and pointWithoutDigits are set; the rest of the syntax keeps
        // its defaults.
        NumberSyntax syntax;
        syntax.group = group;
        syntax.pointWithoutDigits = pointWithoutDigits;
        const std::optional<ScannedNumber> number = scanNumber(text, syntax);
        QCOMPARE(number.has_value(), length >= 0);
        if (!number)
            return;
        QCOMPARE(number->length, qsizetype(length));
        QCOMPARE(number->value(), value);
        QCOMPARE(number->groupsValid, groupsValid);
        // "5." counts as whole with pointWithoutDigits on (length 2) but not with it off (length
        // 1).
        QCOMPARE(scanWholeNumber(text, syntax).has_value(), length == text.size());
    }
};

QTEST_GUILESS_MAIN(NumberScannerTest)
#include "NumberScannerTest.moc"
