/*
 * Data-driven checks of FlagMatcher::isoCode: each row gives an entity code and the Factbook's
 * Internet country code text, and expects the lowercase code of a flag, or an empty string when
 * none applies.
 */
#include "tools/FlagMatcher.h"

#include <QTest>

// Tests of the ISO code of a flag from the Internet country code.
class FlagMatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void isoCode_data();
    void isoCode();
};

// The rows cover two ways to a result. With a usable Internet code, the first two-letter domain is
// taken and lowered: ".DE" gives "de", and in "metropolitan France - .fr; French Guiana - .gf"
// only "fr" counts. With no code, the entity code alone decides, through a table.
void FlagMatcherTest::isoCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("internet");
    QTest::addColumn<QString>("iso");
    QTest::newRow("plain") << "au"
                           << ".at"
                           << "at";
    QTest::newRow("upper case") << "gm"
                                << ".DE"
                                << "de";
    QTest::newRow(".uk is GB") << "uk"
                               << ".uk"
                               << "gb";
    QTest::newRow("first of several") << "fr"
                                      << "metropolitan France - .fr; French Guiana - .gf"
                                      << "fr";
    QTest::newRow("with a note") << "rs"
                                 << ".ru; note - Russia also has \".su\""
                                 << "ru";
    QTest::newRow("table: no code, parent's flag") << "at"
                                                   << ""
                                                   << "au";
    QTest::newRow("table: Kosovo") << "kv"
                                   << ""
                                   << "xk";
    QTest::newRow("table: US territory") << "wq"
                                         << ""
                                         << "us";
    // The entity code "gz" yields no flag even though its text holds ".ps", so for this code the
    // entity table wins over the Internet text.
    QTest::newRow("table overrides the code") << "gz"
                                              << ".ps; note - same as West Bank"
                                              << "";
    QTest::newRow("no code, not in the table") << "xx"
                                               << ""
                                               << "";
    // The text "none" holds no dotted two-letter domain, so nothing is derived and the expected
    // result is empty.
    QTest::newRow("no two-letter code") << "zz"
                                        << "none"
                                        << "";
}

void FlagMatcherTest::isoCode()
{
    QFETCH(QString, code);
    QFETCH(QString, internet);
    QFETCH(QString, iso);
    QCOMPARE(FlagMatcher::isoCode(code, internet), iso);
}

QTEST_GUILESS_MAIN(FlagMatcherTest)
#include "FlagMatcherTest.moc"
