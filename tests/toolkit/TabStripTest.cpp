#include "support/MainWindowFixture.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>

namespace {

const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT, CountryNameLong TEXT, picname TEXT, Capital TEXT);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', '', 'Vienna');
)";

// A template of `tabs` tab lines, the first with one field.
QStringList templateOfTabs(int tabs)
{
    QStringList lines{"!Tab 1", "", "Capital|0||"};
    for (int i = 2; i <= tabs; ++i)
        lines << QStringLiteral("!Tab %1").arg(i);
    return lines;
}

void clickTab(TabStrip &strip, int index)
{
    QTest::mouseClick(strip.tabBar(), Qt::LeftButton, Qt::NoModifier,
                      strip.tabBar()->tabRect(index - 1).center());
}

// A dark palette as a dark desktop theme gives: light text, dark buttons,
// disabled text a grey close to the buttons.
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x44, 0x44, 0x44));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xaf, 0xaf, 0xaf));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(QPalette::Disabled, role, QColor(0x50, 0x50, 0x50));
    return dark;
}

// The relative luminance of a colour (WCAG).
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// How far the arrow drawn on a button stands out from the button: the
// contrast ratio of the pixel furthest from the colour at the button's corner.
double arrowContrast(QWidget *button)
{
    const QImage image = button->grab().toImage();
    if (qEnvironmentVariableIsSet("KARTAVIA_SHOTS"))
        image.save(qEnvironmentVariable("KARTAVIA_SHOTS") + "/arrow-" + button->accessibleName() + ".png");
    const double ground = luminance(image.pixelColor(image.width() / 2, 3));
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
            const double l = luminance(image.pixelColor(x, y));
            best = std::max(best, (std::max(l, ground) + 0.05) / (std::min(l, ground) + 0.05));
        }
    return best;
}

} // namespace

class TabStripTest : public QObject
{
    Q_OBJECT

private slots:
    // As many tabs as the tab collection can count make as many tabs; one
    // more makes counting them fail at start-up.
    void startupWithTheMostTabs_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("32,767 tabs") << 32767 << 32767 << QStringList();
        QTest::newRow("32,768 tabs") << 32768 << 0 << QStringList{"Form_Load", "LoadCountry"};
    }

    void startupWithTheMostTabs()
    {
        QFETCH(int, tabs);
        QFETCH(int, shown);
        QFETCH(QStringList, boxes);
        MainWindowFixture f;
        QVERIFY(f.writeTemplate(templateOfTabs(tabs)));
        QVERIFY(f.execSql(Countries));
        frmMain &w = f.start();
        QCOMPARE(f.reportedProcedures(), boxes);
        QCOMPARE(w.TabStrip1->count(), shown);
        if (!boxes.isEmpty()) {
            QCOMPARE(f.messages.shown.first().text.section("\r\n", 0, 0), QStringLiteral("Error: 6"));
            return;
        }
        QCOMPARE(w.TabStrip1->caption(shown), QStringLiteral("Tab %1").arg(shown));
        QCOMPARE(w.TabStrip1->selectedIndex(), 1);
        QCOMPARE(w.lvwInfo->topLevelItemCount(), 1);

        // The user goes to the last tab, the picture tab, with the keyboard.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(w.TabStrip1->tabBar(), Qt::Key_End);
        QCOMPARE(w.TabStrip1->selectedIndex(), shown);
        QVERIFY(w.picPicture->isVisible());
        QVERIFY(w.TabStrip1->tabBar()->rect().contains(w.TabStrip1->tabBar()->tabRect(shown - 1)));
        clickTab(*w.TabStrip1, shown - 1);
        QCOMPARE(w.TabStrip1->selectedIndex(), shown - 1);
        QVERIFY(w.lvwInfo->isVisible());
        QVERIFY(f.messages.shown.isEmpty());
    }

    // The main window's tabs in a row too narrow for them, in a light and a
    // dark palette: the scroll arrows stand out from their buttons (a
    // disabled one less, but still there), and clicking them reaches Flag;
    // Military is reached on the way.
    void scrollArrowsShowInEveryPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void scrollArrowsShowInEveryPalette()
    {
        QFETCH(bool, dark);
        TabStrip strip;
        if (dark)
            strip.setPalette(darkPalette());
        for (const char *caption :
             {"Overview", "Geography", "People and Society", "Economy", "Energy", "Communications",
              "Transportation", "Military", "Transnational Issues", "Flag"})
            strip.addTab(QString::fromLatin1(caption));
        strip.resize(520, 200);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        TabHeaders *headers = strip.tabBar();
        auto buttons = headers->findChildren<QToolButton *>();
        QCOMPARE(buttons.size(), 2);
        QToolButton *right = buttons[0]->arrowType() == Qt::RightArrow ? buttons[0] : buttons[1];
        QToolButton *left = buttons[0] == right ? buttons[1] : buttons[0];
        QVERIFY(right->isVisible() && right->isEnabled() && !left->isEnabled());
        QVERIFY2(arrowContrast(right) >= 4.5, qPrintable(QString::number(arrowContrast(right))));
        QVERIFY2(arrowContrast(left) >= 2, qPrintable(QString::number(arrowContrast(left))));
        bool sawMilitary = false;
        while (right->isEnabled()) {
            QTest::mouseClick(right, Qt::LeftButton);
            sawMilitary = sawMilitary || headers->rect().contains(headers->tabRect(7));
        }
        QVERIFY(sawMilitary);
        QVERIFY(headers->tabRect(9).right() < left->x());
        QTest::mouseClick(headers, Qt::LeftButton, Qt::NoModifier, headers->tabRect(9).center());
        QCOMPARE(strip.selectedIndex(), 10);
        QCOMPARE(strip.caption(10), QStringLiteral("Flag"));
        QTest::mouseClick(left, Qt::LeftButton);
        QTest::mouseClick(left, Qt::LeftButton);
        QVERIFY(headers->rect().contains(headers->tabRect(7)));
        QTest::mouseClick(headers, Qt::LeftButton, Qt::NoModifier, headers->tabRect(7).center());
        QCOMPARE(strip.caption(strip.selectedIndex()), QStringLiteral("Military"));
    }

    void clicksSelectTabs()
    {
        TabStrip strip;
        strip.resize(300, 200);
        QSignalSpy clicks(&strip, &TabStrip::clicked);
        for (int i = 1; i <= 40; ++i)
            strip.addTab(QStringLiteral("Topic %1").arg(i));
        // Adding to an empty strip selects the first tab, and is no click.
        QCOMPARE(strip.selectedIndex(), 1);
        QCOMPARE(clicks.count(), 0);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));

        clickTab(strip, 2);
        QCOMPARE(strip.selectedIndex(), 2);
        QCOMPARE(clicks.count(), 1);
        clickTab(strip, 2); // the selected tab again: no change
        QCOMPARE(clicks.count(), 1);

        // More tabs than fit: the scroll buttons bring the later ones into view.
        TabHeaders *headers = strip.tabBar();
        auto buttons = headers->findChildren<QToolButton *>();
        QCOMPARE(buttons.size(), 2);
        QToolButton *right = buttons[0]->arrowType() == Qt::RightArrow ? buttons[0] : buttons[1];
        QVERIFY(right->isVisible());
        QVERIFY(headers->tabRect(39).left() > headers->width());
        while (right->isEnabled())
            QTest::mouseClick(right, Qt::LeftButton);
        QVERIFY(headers->tabRect(39).right() < right->x());
        clickTab(strip, 40);
        QCOMPARE(strip.selectedIndex(), 40);
        QCOMPARE(clicks.count(), 2);
        QTest::keyClick(headers, Qt::Key_Left);
        QCOMPARE(strip.selectedIndex(), 39);
        QCOMPARE(clicks.count(), 3);

        // Emptied, the strip has no selected tab and keeps its header height.
        const int clientHeight = strip.clientHeight();
        strip.clear();
        QCOMPARE(strip.count(), 0);
        QCOMPARE(strip.selectedIndex(), 0);
        QCOMPARE(strip.clientHeight(), clientHeight);
        QCOMPARE(clicks.count(), 3);
    }
};

QTEST_MAIN(TabStripTest)
#include "TabStripTest.moc"
