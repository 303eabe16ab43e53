#include "app/TabStrip.h"
#include "app/Twips.h"
#include "support/MainWindowFixture.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

void moveMouse(QWidget *viewport, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', '', 'Vienna');
insert into tbl_Country values (2, 'Belgium', 'Kingdom of Belgium', '', 'Brussels');
)";

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startupWithoutFilesReportsAndShowsNoCountry()
    {
        MainWindowFixture f;
        frmMain &w = f.start();
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - <None>"));
        QCOMPARE(f.reportedProcedures(), QStringList({"LoadTemplate", "LoadCountries"}));
        const QStringList lines = f.messages.shown.first().text.split("\r\n");
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("Error: 53"));
        QVERIFY(lines[1].contains("template.txt"));
        QCOMPARE(lines[2], QStringLiteral("Module: frmMain"));
        QCOMPARE(lines[3], QStringLiteral("Procedure: LoadTemplate"));
        QCOMPARE(w.TabStrip1->count(), 0);
        QCOMPARE(w.tvwCountry->topLevelItemCount(), 0);
    }

    void startupSizesTheWindowToTheScreen()
    {
        MainWindowFixture f;
        frmMain &w = f.start();
        const QRect screen = w.screen()->geometry();
        QCOMPARE(w.frameGeometry().width(), int(screen.width() * 0.8));
        QCOMPARE(w.frameGeometry().height(), int(screen.height() * 0.6));
        const QPoint offCentre = w.frameGeometry().center() - screen.center();
        QVERIFY(offCentre.manhattanLength() <= 2);
    }

    void startupMakesOneTabPerTabEntry()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0||", "! People and Society ", "", "!Flag"}));
        QVERIFY(f.execSql(Countries));
        frmMain &w = f.start();
        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(w.TabStrip1->count(), 3);
        QCOMPARE(w.TabStrip1->caption(1), QStringLiteral("Overview"));
        QCOMPARE(w.TabStrip1->caption(2), QStringLiteral("People and Society"));
        QCOMPARE(w.TabStrip1->caption(3), QStringLiteral("Flag"));
        QCOMPARE(w.TabStrip1->selectedIndex(), 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Austria]"));
    }

    void templateWithoutTabLinesGivesNoTabsAndNoError()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"a note without bars", "    "}));
        QVERIFY(f.execSql("create table tbl_Country (Id LONG, CountryNameShort TEXT, CountryNameLong TEXT);"));
        frmMain &w = f.start();
        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(w.TabStrip1->count(), 0);

        // With countries, start-up still fills the tree; the first page has
        // no tab to show and says so.
        MainWindowFixture g;
        QVERIFY(g.writeTemplate({"a note without bars"}));
        QVERIFY(g.execSql(Countries));
        frmMain &v = g.start();
        QCOMPARE(v.tvwCountry->topLevelItemCount(), 2);
        QCOMPARE(g.reportedProcedures(), QStringList{"LoadCountry"});
    }

    void layoutFollowsTheWindow()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0||", "!Flag"}));
        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(900, 600);
        QApplication::processEvents();

        QWidget *inner = w.centralWidget();
        const int bar = w.ProgressBar1->height();
        QCOMPARE(w.ProgressBar1->geometry(), QRect(0, inner->height() - bar, inner->width(), bar));
        QCOMPARE(w.tvwCountry->geometry(), QRect(0, 0, twipsToPixelsX(3135, &w), inner->height() - bar));
        QCOMPARE(w.TabStrip1->geometry(),
                 QRect(w.tvwCountry->width(), 0, inner->width() - w.tvwCountry->width(), inner->height() - bar));
        const int headers = w.TabStrip1->height() - w.TabStrip1->clientHeight();
        QVERIFY(headers > 0);
        QCOMPARE(w.lvwInfo->geometry(),
                 QRect(w.TabStrip1->x() + twipsToPixelsX(120, &w), headers,
                       w.TabStrip1->width() - 2 * twipsToPixelsX(120, &w),
                       inner->height() - headers - bar - twipsToPixelsY(120, &w)));
        QCOMPARE(w.picPicture->geometry(), w.lvwInfo->geometry());
        QCOMPARE(w.imgPicture->geometry(), QRect(QPoint(0, 0), w.picPicture->size()));
    }

    void layoutNarrowerThanTheTreeSkipsOnlyTheFailingStatements()
    {
        MainWindowFixture f;
        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(900, 600);
        QApplication::processEvents();
        const QRect tabsBefore = w.TabStrip1->geometry();

        w.resize(w.tvwCountry->width() / 2, 500);
        QApplication::processEvents();
        QWidget *inner = w.centralWidget();
        QVERIFY(inner->width() < w.tvwCountry->width());
        // The tree still follows the height; the tab strip cannot take a
        // negative width and keeps its place; the picture area still follows
        // the list.
        QCOMPARE(w.tvwCountry->height(), inner->height() - w.ProgressBar1->height());
        QCOMPARE(w.TabStrip1->geometry(), tabsBefore);
        QCOMPARE(w.picPicture->geometry(), w.lvwInfo->geometry());
    }

    void tooltipsFollowTheMouse()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0|city|", "Capital|0|town|", "!Flag"}));
        QVERIFY(f.execSql(Countries));
        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QTreeWidgetItem *belgium = w.tvwCountry->topLevelItem(1);
        moveMouse(w.tvwCountry->viewport(), w.tvwCountry->visualItemRect(belgium).center());
        QCOMPARE(w.tvwCountry->toolTip(), QStringLiteral("Belgium"));
        moveMouse(w.tvwCountry->viewport(), QPoint(5, w.tvwCountry->viewport()->height() - 2));
        QCOMPARE(w.tvwCountry->toolTip(), QString());

        QTreeWidgetItem *second = w.lvwInfo->topLevelItem(1);
        moveMouse(w.lvwInfo->viewport(), w.lvwInfo->visualItemRect(second).center());
        QCOMPARE(w.lvwInfo->toolTip(), QStringLiteral("Vienna town"));
        QCOMPARE(w.lvwInfo->selectedItems(), QList<QTreeWidgetItem *>{second});
        // Off all rows: the tooltip clears, the selection stays.
        moveMouse(w.lvwInfo->viewport(), QPoint(5, w.lvwInfo->viewport()->height() - 2));
        QCOMPARE(w.lvwInfo->toolTip(), QString());
        QCOMPARE(w.lvwInfo->selectedItems(), QList<QTreeWidgetItem *>{second});
    }

    void copyPutsTheSelectedRowOnTheClipboard()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "~Where", "Capital|0|city|", "", "!Flag"}));
        QVERIFY(f.execSql(Countries));
        frmMain &w = f.start();
        auto *copy = w.findChild<QAction *>("actCopyRow");
        QVERIFY(copy);
        QGuiApplication::clipboard()->setText("before");
        copy->trigger(); // nothing selected yet
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        w.lvwInfo->setCurrentItem(w.lvwInfo->topLevelItem(1));
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Capital\tVienna city"));
    }

    void menusCarryTheirNames()
    {
        MainWindowFixture f;
        frmMain &w = f.create();
        QCOMPARE(w.findChild<QMenu *>("mnuFile")->title(), QStringLiteral("&File"));
        QCOMPARE(w.findChild<QAction *>("mnuFileExit")->text(), QStringLiteral("E&xit"));
        QCOMPARE(w.findChild<QMenu *>("mnuHelp")->title(), QStringLiteral("&Help"));
        QCOMPARE(w.findChild<QAction *>("mnuHelpAbout")->text(), QStringLiteral("&About"));
        for (const char *name : {"tvwCountry", "TabStrip1", "lvwInfo", "picPicture", "imgPicture", "ProgressBar1"})
            QVERIFY2(w.findChild<QWidget *>(name), name);
        QVERIFY(w.findChild<QObject *>("ImageList1"));
        // Design state before start-up.
        QCOMPARE(w.windowTitle(), QStringLiteral("Kartavia"));
        QCOMPARE(w.TabStrip1->count(), 3);
        QVERIFY(!w.picPicture->isVisibleTo(&w));
    }

    void exitClosesTheWindow()
    {
        MainWindowFixture f;
        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.mnuFileExit->trigger();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
