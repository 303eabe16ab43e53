#include "support/MainWindowFixture.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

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
