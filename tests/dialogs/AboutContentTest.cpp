/*
 * Checks the About box's text builders and its twip layout arithmetic without building any widget.
 * The credits text is split into its CRLF-separated lines and compared line by line, while the
 * version and caption strings are compared whole. The layout is compared against fixed twip
 * positions for one line height, and then against a one-twip change in that height.
 */
#include "dialogs/AboutLayout.h"
#include "dialogs/AboutTexts.h"
#include "toolkit/BuildInfo.h"

#include <QtTest>

class AboutContentTest : public QObject
{
    Q_OBJECT

private slots:
    void credits_data();
    void credits();
    void version();
    void caption();
    void layoutFor195TwipLines();
    void layoutFollowsLineHeight();
};

void AboutContentTest::credits_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("empty tree") << 0;
    QTest::newRow("a world") << 237;
}

void AboutContentTest::credits()
{
    QFETCH(int, count);
    const QString text = AboutTexts::credits(count);
    // A trailing line break would add an empty thirteenth element to the split, so the text must
    // end on its last line.
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], QStringLiteral("Please send questions, comments, and suggestions to:"));
    QCOMPARE(lines[1], QString::fromUtf8(BuildInfo::FeedbackEmail));
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[3], QStringLiteral("Country Count: ") + QString::number(count));
    QCOMPARE(lines[4], QString());
    QCOMPARE(lines[8], QStringLiteral("Neither this program nor its information content is for sale."));
    QCOMPARE(lines[9], QString());
    QCOMPARE(lines[11],
             QStringLiteral("FactBook Site. This site can be found at the following internet address:"));
}

void AboutContentTest::version()
{
    QCOMPARE(AboutTexts::version(1, 0, 38), QStringLiteral("Version 1.0.38"));
    QCOMPARE(AboutTexts::version(2, 10, 0), QStringLiteral("Version 2.10.0"));
}

void AboutContentTest::caption()
{
    QCOMPARE(AboutTexts::caption(),
             QStringLiteral("About ") + QString::fromUtf8(BuildInfo::Company) + QLatin1Char(' ')
                     + QString::fromUtf8(BuildInfo::Title));
}

void AboutContentTest::layoutFor195TwipLines()
{
    // The expected values step down the box. The comments top plus 2340 (twelve lines of 195)
    // gives the first address at 3698.86. The next two steps add about 428.86 each. The
    // disclaimer, OK, system info and inner bottom then follow 615, 375, 465 and 465 twips apart.
    const AboutLayout layout = computeAboutLayout(195);
    const auto near = [](double actual, double expected) { return qAbs(actual - expected) < 0.01; };
    QVERIFY2(near(layout.commentsTop, 1358.86), qPrintable(QString::number(layout.commentsTop)));
    QVERIFY(near(layout.commentsHeight, 2340));
    QVERIFY2(near(layout.ciaAddressTop, 3698.86), qPrintable(QString::number(layout.ciaAddressTop)));
    QVERIFY2(near(layout.webAddressTop, 4127.72), qPrintable(QString::number(layout.webAddressTop)));
    QVERIFY2(near(layout.greyLineY, 4556.57), qPrintable(QString::number(layout.greyLineY)));
    QVERIFY2(near(layout.whiteLineY, 4571.06), qPrintable(QString::number(layout.whiteLineY)));
    QVERIFY2(near(layout.disclaimerTop, 4742.72), qPrintable(QString::number(layout.disclaimerTop)));
    QVERIFY2(near(layout.okTop, 5117.72), qPrintable(QString::number(layout.okTop)));
    QVERIFY2(near(layout.sysInfoTop, 5582.72), qPrintable(QString::number(layout.sysInfoTop)));
    QVERIFY2(near(layout.innerHeight, 6047.72), qPrintable(QString::number(layout.innerHeight)));
}

void AboutContentTest::layoutFollowsLineHeight()
{
    // One more twip per line moves everything below the credits by twelve.
    const AboutLayout a = computeAboutLayout(195);
    const AboutLayout b = computeAboutLayout(196);
    QCOMPARE(b.commentsTop, a.commentsTop);
    // Each of the twelve credit lines grows by one twip, so 1 × 12 = 12 twips further down; the
    // tolerance only absorbs floating-point rounding.
    QVERIFY(qAbs(b.innerHeight - a.innerHeight - 12) < 1e-9);
    QVERIFY(qAbs(b.okTop - a.okTop - 12) < 1e-9);
}

// Runs without an application object, since nothing here builds a widget.
QTEST_APPLESS_MAIN(AboutContentTest)
#include "AboutContentTest.moc"
