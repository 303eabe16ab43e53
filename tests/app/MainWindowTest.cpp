/*
 * Exercises the main window end to end: each test builds a MainWindowFixture, writes a template
 * file and runs SQL to fill tbl_Country, then creates or starts the window and checks captions,
 * tabs, tree nodes, list rows, layout, tooltips, double clicks, F5 reloading and clipboard copies.
 * Message boxes and modal windows are caught by the fixture, whose messages, modal and
 * reportedProcedures record what would have been shown. PageState snapshots the visible page so a
 * test can prove that an action rebuilt nothing. In the templates a line starting with ! names a
 * tab, one starting with ~ a group, and a line with bars names a column shown as a row, its third
 * field appended after the value.
 */
#include "support/MainWindowClicks.h"
#include "support/MainWindowFixture.h"
#include "toolkit/TabStrip.h"
#include "toolkit/Twips.h"

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// Sends a buttonless move straight to the viewport so hover handling, which sets tooltips and
// selects list rows, runs before the next check.
void moveMouse(QWidget *viewport, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// Two countries with no picture file name.
const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', '', 'Vienna');
insert into tbl_Country values (2, 'Belgium', 'Kingdom of Belgium', '', 'Brussels');
)";

// The same two countries, each naming a flag file that writeFlagFolder saves in the fixture's
// folder.
const char *const CountriesWithFlags = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', 'at.png', 'Vienna');
insert into tbl_Country values (2, 'Belgium', 'Kingdom of Belgium', 'be.png', 'Brussels');
)";

// Two countries, each with a flag of its own colour, a list tab and the
// picture tab.
bool writeFlagFolder(MainWindowFixture &f)
{
    // Two solid colours make two distinct flag images.
    QImage red(30, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage yellow(30, 20, QImage::Format_RGB32);
    yellow.fill(Qt::yellow);
    // The && chain stops at the first failing step, so the caller's QVERIFY fails.
    return f.writeTemplate({"!Overview", "", "Capital|0|city|", "CountryNameLong|0||", "!Flag"})
            && f.execSql(CountriesWithFlags) && red.save(f.path("at.png")) && yellow.save(f.path("be.png"));
}

// Each row as name=value from its first two columns, e.g. Capital=Vienna city, so pages compare as
// plain strings.
QStringList rowTexts(const QTreeWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        result << list->topLevelItem(i)->text(0) + '=' + list->topLevelItem(i)->text(1);
    return result;
}

// What the page shows: rows, picture, which of the two is visible, caption.
struct PageState
{
    QStringList rows;
    // Pixmap cache key: a pixmap loaded anew gets a different key, so reloading even the same flag
    // counts as a change.
    qint64 picture;
    bool pictureShown;
    QString caption;

    explicit PageState(const frmMain &w)
        : rows(rowTexts(w.lvwInfo)), picture(w.imgPicture->pixmap().cacheKey()),
          pictureShown(w.picPicture->isVisible()), caption(w.windowTitle())
    {
    }
    // The defaulted comparison checks all four members; toString below lets QCOMPARE print both
    // sides on failure.
    bool operator==(const PageState &) const = default;
};

// QTest finds this overload by argument-dependent lookup next to PageState and frees the returned
// string itself.
char *toString(const PageState &page)
{
    return QTest::toString(page.caption + " | " + page.rows.join(", ") + " | picture "
                           + QString::number(page.picture) + (page.pictureShown ? " shown" : " hidden"));
}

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
        // With neither file present both loads report, in this order.
        QCOMPARE(f.reportedProcedures(), QStringList({"LoadTemplate", "LoadCountries"}));
        // The first box holds four CR LF separated lines: error number, a text naming the
        // template, module and procedure.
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
        // The frame, title bar included, takes 80% by 60% of the screen, truncated; e.g. 1920 by
        // 1080 gives 1536 by 648.
        QCOMPARE(w.frameGeometry().width(), int(screen.width() * 0.8));
        QCOMPARE(w.frameGeometry().height(), int(screen.height() * 0.6));
        const QPoint offCentre = w.frameGeometry().center() - screen.center();
        // Centring is allowed two pixels of rounding for odd sizes.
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
        // Tab names are trimmed of the spaces around them.
        QCOMPARE(w.TabStrip1->caption(2), QStringLiteral("People and Society"));
        QCOMPARE(w.TabStrip1->caption(3), QStringLiteral("Flag"));
        // Tab indices are one-based; the first tab is selected and the first country, Austria, is
        // shown in the caption.
        QCOMPARE(w.TabStrip1->selectedIndex(), 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Austria]"));
    }

    void templateWithoutTabLinesGivesNoTabsAndNoError()
    {
        MainWindowFixture f;
        // Lines with no ! and no bars make no tab and raise no error.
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
        // The tree still fills, and only LoadCountry reports, because the first page has no tab to
        // show.
        QCOMPARE(g.reportedProcedures(), QStringList{"LoadCountry"});
    }

    void layoutFollowsTheWindow()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0||", "!Flag"}));
        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Resizing after showing and then processing events lets the resize handling lay out the
        // children before their geometry is read.
        w.resize(900, 600);
        QApplication::processEvents();

        QWidget *inner = w.centralWidget();
        const int bar = w.ProgressBar1->height();
        QCOMPARE(w.ProgressBar1->geometry(), QRect(0, inner->height() - bar, inner->width(), bar));
        // The tree keeps a fixed width of 3135 twips, e.g. 209 pixels at 15 twips per pixel, and
        // fills the height above the progress bar.
        QCOMPARE(w.tvwCountry->geometry(), QRect(0, 0, twipsToPixelsX(3135, &w), inner->height() - bar));
        QCOMPARE(w.TabStrip1->geometry(),
                 QRect(w.tvwCountry->width(), 0, inner->width() - w.tvwCountry->width(), inner->height() - bar));
        const int headers = w.TabStrip1->height() - w.TabStrip1->clientHeight();
        QVERIFY(headers > 0);
        // The list sits below the tab headers, indented 120 twips on each side and ending 120
        // twips above the progress bar.
        QCOMPARE(w.lvwInfo->geometry(),
                 QRect(w.TabStrip1->x() + twipsToPixelsX(120, &w), headers,
                       w.TabStrip1->width() - 2 * twipsToPixelsX(120, &w),
                       inner->height() - headers - bar - twipsToPixelsY(120, &w)));
        QCOMPARE(w.picPicture->geometry(), w.lvwInfo->geometry());
        // The image fills the picture area from its own origin.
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

        // Half the tree's width makes the central widget narrower than the tree, so the width left
        // for the tab strip is negative.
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

        // Index 1 is Belgium, the second row inserted.
        QTreeWidgetItem *belgium = w.tvwCountry->topLevelItem(1);
        moveMouse(w.tvwCountry->viewport(), w.tvwCountry->visualItemRect(belgium).center());
        QCOMPARE(w.tvwCountry->toolTip(), QStringLiteral("Belgium"));
        // A point near the viewport's bottom lies below both nodes, so no node is under the mouse.
        moveMouse(w.tvwCountry->viewport(), QPoint(5, w.tvwCountry->viewport()->height() - 2));
        QCOMPARE(w.tvwCountry->toolTip(), QString());

        QTreeWidgetItem *second = w.lvwInfo->topLevelItem(1);
        moveMouse(w.lvwInfo->viewport(), w.lvwInfo->visualItemRect(second).center());
        // The second row repeats Capital with the trailer town, so its tooltip is the value plus
        // that trailer.
        QCOMPARE(w.lvwInfo->toolTip(), QStringLiteral("Vienna town"));
        // Hovering also selects the row.
        QCOMPARE(w.lvwInfo->selectedItems(), QList<QTreeWidgetItem *>{second});
        // Off all rows: the tooltip clears, the selection stays.
        moveMouse(w.lvwInfo->viewport(), QPoint(5, w.lvwInfo->viewport()->height() - 2));
        QCOMPARE(w.lvwInfo->toolTip(), QString());
        QCOMPARE(w.lvwInfo->selectedItems(), QList<QTreeWidgetItem *>{second});
    }

    void oneDoubleClickOpensOneWindow_data()
    {
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        // A list row opens frmSupp titled with the field name; the picture opens frmFullPic titled
        // with the chosen country.
        QTest::newRow("list row") << false << "frmSupp"
                                  << "Capital";
        QTest::newRow("picture") << true << "frmFullPic"
                                 << "Belgium";
    }

    void oneDoubleClickOpensOneWindow()
    {
        QFETCH(bool, onPicture);
        QFETCH(QString, window);
        QFETCH(QString, title);
        MainWindowFixture f;
        QVERIFY(writeFlagFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        clickNode(w, "Belgium");
        if (onPicture) {
            // Tab 2 is the flag tab in writeFlagFolder's template, which shows picPicture instead
            // of the list.
            clickTab(w, 2);
            QVERIFY(w.picPicture->isVisible());
            QTest::mouseDClick(w.imgPicture, Qt::LeftButton, {}, w.imgPicture->rect().center());
        } else {
            QWidget *rows = w.lvwInfo->viewport();
            const QPoint first = w.lvwInfo->visualItemRect(w.lvwInfo->topLevelItem(0)).center();
            // Hover first, since hovering selects the row the double click acts on.
            moveMouse(rows, first);
            QTest::mouseDClick(rows, Qt::LeftButton, {}, first);
        }
        // A single entry in each list proves the double click opened one window, not one per click
        // event.
        QCOMPARE(f.modal.shownNames, QList<QString>{window});
        QCOMPARE(f.modal.shownTitles, QList<QString>{title});
        QVERIFY(f.messages.shown.isEmpty());
    }

    void f5ThenFocusOrActivationBuildsNoPage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("tab");
        // Six rows: each way of giving the tree focus back, on the list tab and on the picture
        // tab.
        for (const char *action : {"focus", "activation", "tab key"}) {
            QTest::addRow("%s, list", action) << action << 1;
            QTest::addRow("%s, picture", action) << action << 2;
        }
    }

    void f5ThenFocusOrActivationBuildsNoPage()
    {
        QFETCH(QString, action);
        QFETCH(int, tab);
        MainWindowFixture f;
        QVERIFY(writeFlagFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        // The second country, so that a page built for the first would show.
        clickNode(w, "Belgium");
        if (tab == 2)
            clickTab(w, 2);
        // The tree holds focus before F5 so each action below moves focus away and back.
        w.tvwCountry->setFocus(Qt::MouseFocusReason);
        const PageState before(w);
        QCOMPARE(before.caption, QStringLiteral("Pellwick Kartavia - [Belgium]"));

        // F5 reloads the tree, keeping both nodes but leaving none current.
        QTest::keyClick(w.tvwCountry, Qt::Key_F5);
        QCOMPARE(w.tvwCountry->topLevelItemCount(), 2);
        QVERIFY(!w.tvwCountry->currentItem());

        if (action == "focus") {
            // Focus moves to the tab bar and back with OtherFocusReason, the way code rather than
            // the user would move it.
            w.TabStrip1->tabBar()->setFocus(Qt::OtherFocusReason);
            w.tvwCountry->setFocus(Qt::OtherFocusReason);
        } else if (action == "activation") {
            // Another window takes activation, then the main window gets it back, returning focus
            // to the tree.
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
        } else {
            QTest::keyClick(w.tvwCountry, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w.TabStrip1->tabBar());
            QTest::keyClick(w.TabStrip1->tabBar(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QCOMPARE(QApplication::focusWidget(), w.tvwCountry);
        // The tree has made a node current on taking the focus, yet nobody
        // chose it.
        QVERIFY(w.tvwCountry->currentItem());
        QVERIFY(w.tvwCountry->selectedItems().isEmpty());
        // Caption, rows, picture and which of them is visible must match the state from before F5:
        // taking focus after a reload must not build a page for the node the tree made current.
        QCOMPARE(PageState(w), before);
    }

    void afterF5AChoiceBuildsThePage_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("country");
        QTest::newRow("click") << "click"
                               << "Austria";
        // With no current node, the first arrow key lands on the first one.
        QTest::newRow("arrow key") << "down"
                                   << "Austria";
        QTest::newRow("typing") << "Aus"
                                << "Austria";
    }

    void afterF5AChoiceBuildsThePage()
    {
        QFETCH(QString, choice);
        QFETCH(QString, country);
        MainWindowFixture f;
        QVERIFY(writeFlagFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        clickNode(w, "Belgium");
        QTest::keyClick(w.tvwCountry, Qt::Key_F5);
        if (choice == "click")
            clickNode(w, "Austria");
        else if (choice == "down")
            QTest::keyClick(w.tvwCountry, Qt::Key_Down);
        else
            QTest::keyClicks(w.tvwCountry, choice);
        QCOMPARE(w.windowTitle(), "Pellwick Kartavia - [" + country + "]");
        // The first row's value shows which country's page was built.
        QCOMPARE(w.lvwInfo->topLevelItem(0)->text(1),
                 (country == "Austria" ? "Vienna" : "Brussels") + QString(" city"));
    }

    void copyPutsTheSelectedRowOnTheClipboard()
    {
        MainWindowFixture f;
        // The ~Where group heading becomes row 0, so the Capital row is index 1.
        QVERIFY(f.writeTemplate({"!Overview", "", "~Where", "Capital|0|city|", "", "!Flag"}));
        QVERIFY(f.execSql(Countries));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        w.lvwInfo->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), w.lvwInfo);
        // A known clipboard text shows whether the first Ctrl+C copied anything.
        QGuiApplication::clipboard()->setText("before");
        // The list's own Ctrl+C would copy the current cell even with no row selected.
        QTest::keyClick(w.lvwInfo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        const QPoint row = w.lvwInfo->visualItemRect(w.lvwInfo->topLevelItem(1)).center();
        QTest::mouseClick(w.lvwInfo->viewport(), Qt::LeftButton, {}, row);
        QTest::keyClick(w.lvwInfo, Qt::Key_C, Qt::ControlModifier);
        // The copied row is its name and value separated by a tab.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Capital\tVienna city"));
    }

    void menusCarryTheirNames()
    {
        MainWindowFixture f;
        // create builds the window without running start-up, so its design state can be checked.
        frmMain &w = f.create();
        QCOMPARE(w.findChild<QMenu *>("mnuFile")->title(), QStringLiteral("&File"));
        QCOMPARE(w.findChild<QAction *>("mnuFileExit")->text(), QStringLiteral("E&xit"));
        QCOMPARE(w.findChild<QMenu *>("mnuHelp")->title(), QStringLiteral("&Help"));
        QCOMPARE(w.findChild<QAction *>("mnuHelpAbout")->text(), QStringLiteral("&About"));
        for (const char *name :
             {"tvwCountry", "TabStrip1", "lvwInfo", "picPicture", "imgPicture", "ProgressBar1"})
            QVERIFY2(w.findChild<QWidget *>(name), name);
        QVERIFY(w.findChild<QObject *>("ImageList1"));
        // Design state before start-up.
        QCOMPARE(w.windowTitle(), QStringLiteral("Kartavia"));
        // Three tabs exist at design time; start-up rebuilds them from the template.
        QCOMPARE(w.TabStrip1->count(), 3);
        // The picture area starts hidden, so the list is what shows.
        QVERIFY(!w.picPicture->isVisibleTo(&w));
    }

    void exitClosesTheWindow()
    {
        MainWindowFixture f;
        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Triggering the menu action directly, without opening the menu, must hide the window.
        w.mnuFileExit->trigger();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
