/*
 * Tests the main window's menus and its Find, Rank, Copy Page and Compare tools over small country
 * databases written into a MainWindowFixture's folder. Most tests write a template and tbl_Country
 * through setUp or one of its variants, start the window shown, then drive it with simulated keys
 * and clicks. A modal box such as Find is answered inside f.modal.onShow, which runs while the box
 * is up, so its typing and its Enter or Escape are done before the opening keystroke returns.
 * Helpers find rows by exact text, read the info page as "name|value" lines and open the list's
 * context menu; checks then read window titles, the clipboard, frmRank's model and frmCompare's
 * list.
 */
#include "app/CountryList.h"
#include "app/CountryTree.h"
#include "app/InterfaceLanguage.h"
#include "core/data/readers/RegionReader.h"
#include "dialogs/RankModel.h"
#include "dialogs/frmCompare.h"
#include "dialogs/frmRank.h"
#include "support/CompareOpening.h"
#include "support/CountingVfs.h"
#include "support/MainWindowFixture.h"
#include "toolkit/ClosableHeader.h"
#include "toolkit/TabStrip.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Rows chosen for edge cases: Cote d'Ivoire's Water is -1, Chad's Income is null, the Holy See's
// short name is 'none' and its Income equals Austria's, and Micronesia's Income is negative while
// its short name holds a comma. CountryNameShort compares without case.
const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Land DOUBLE, Water DOUBLE, Income CURRENCY);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', '', 'Vienna', 82445.5, 1426, 47500.25);
insert into tbl_Country values (2, 'Cote d''Ivoire', 'Republic of C)"
                              "\xc3\xb4"
                              R"(te d''Ivoire', '',
                                'Yamoussoukro', 318003, -1, 2100);
insert into tbl_Country values (3, 'Chad', 'Republic of Chad', '', 'N''Djamena', 1259200, 24800, null);
insert into tbl_Country values (4, 'none', 'Holy See', '', 'Vatican City', 0.44, 0, 47500.25);
insert into tbl_Country values (5, 'Micronesia, Federated States of', 'Federated States of Micronesia', '',
                                'Palikir', 702, 0, -3400);
)";

// The number after a field's name sets its decimals: Land with 1 reads 82,445.5 sq km, Water with
// 0 reads 24,800 sq km, Income with 2 reads $2,100.00 million. The "!" entries head the Overview
// and Flag tabs, and "~Area" is a group row whose fields show indented, as "      Land".
const QStringList Template{"!Overview",      "", "Capital|0||",       "~Area", "Land|1|sq km|",
                           "Water|0|sq km|", "", "Income|2|million|", "!Flag"};

QTreeWidgetItem *node(frmMain &w, const QString &text)
{
    return w.tvwCountry->findItems(text, Qt::MatchExactly).value(0);
}

// Same lookup on the info list; field rows under a group carry six leading spaces, so callers pass
// "      Land".
QTreeWidgetItem *row(frmMain &w, const QString &text)
{
    return w.lvwInfo->findItems(text, Qt::MatchExactly).value(0);
}

// One "name|value" line per top-level row of the page on screen, in order, so pages built in two
// ways can be compared as lists.
QStringList pageRows(frmMain &w)
{
    QStringList rows;
    for (int i = 0; i < w.lvwInfo->topLevelItemCount(); ++i)
        rows.append(w.lvwInfo->topLevelItem(i)->text(0) + '|' + w.lvwInfo->topLevelItem(i)->text(1));
    return rows;
}

// QVERIFY2 returns only from this helper when the row is missing: the test is marked failed, but
// its caller goes on.
void clickRow(frmMain &w, const QString &text)
{
    QTreeWidgetItem *item = row(w, text);
    QVERIFY2(item, qPrintable(text));
    QTest::mouseClick(w.lvwInfo->viewport(), Qt::LeftButton, {}, w.lvwInfo->visualItemRect(item).center());
}

// The list's context menu, opened by a right-click on the row.
QMenu *openContextMenu(frmMain &w, const QString &text)
{
    QTreeWidgetItem *item = row(w, text);
    if (!item)
        return nullptr;
    // The event is sent straight to the viewport at the row's centre instead of a real
    // right-click; the menu is then found by object name, and null means either the row or a shown
    // menu is missing.
    const QPoint pos = w.lvwInfo->visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, w.lvwInfo->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(w.lvwInfo->viewport(), &event);
    auto *menu = w.findChild<QMenu *>("mnuInfoContext");
    return menu && menu->isVisible() ? menu : nullptr;
}

void clickEntry(QMenu *menu, const char *name)
{
    // The entry may be a child of the menu or an action owned by the main window and added to it,
    // as mnuViewRank is; an invalid geometry means the action is not in this menu.
    QAction *action = menu->findChild<QAction *>(name);
    if (!action)
        action = menu->parentWidget()->window()->findChild<QAction *>(name);
    QVERIFY2(action && menu->actionGeometry(action).isValid(), name);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

} // namespace

// Every slot builds its own fixture, so tests share no window or database; only initTestCase sets
// process-wide state, the default locale and the interface language.
class ToolMenusTest : public QObject
{
    Q_OBJECT

private:
    // Shows and activates the window; one that does not become active only logs a warning, so the
    // test goes on.
    static frmMain &startShown(MainWindowFixture &f)
    {
        frmMain &w = f.start();
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("main window not active");
        return w;
    }

    // Ctrl+M, "cote" typed in the Find box and Enter: Austria beside Cote d'Ivoire.
    static frmCompare *compareWithCote(MainWindowFixture &f, frmMain &w)
    {
        // Null when the Compare window did not open; a window that does not become active only
        // warns.
        auto *window = openCompare(w, f.modal, "cote");
        if (window && !QTest::qWaitForWindowActive(window))
            qWarning("the Compare window is not active");
        return window;
    }

    // Writes the default template and the five countries; a QVERIFY failure here returns from this
    // helper alone.
    static void setUp(MainWindowFixture &f)
    {
        QVERIFY(f.writeTemplate(Template));
        QVERIFY(f.execSql(Countries));
    }

private slots:
    void initTestCase()
    {
        // The US English default gives the comma thousands separator and the point decimal that
        // every expected text below holds, as in 1,259,200.0 sq km.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // As main() does in an English locale: the singular of the texts with a count.
        QVERIFY(!InterfaceLanguage::install(*qApp, QLocale(QLocale::English, QLocale::UnitedStates)));
    }

    void menusKeepTheirPlaceAndNames()
    {
        MainWindowFixture f;
        frmMain &w = f.create();
        QStringList titles;
        // Menu titles in bar order, with the & mnemonics that the Alt+E, Alt+V and Alt+H keys of
        // other tests rely on.
        for (QAction *menu : w.menuBar()->actions())
            titles.append(menu->text());
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&View", "&Help"}));
        const QList<std::pair<const char *, QKeySequence>> entries{
                {"mnuEditFind", QKeySequence("Ctrl+F")},
                {"mnuEditCopyPage", QKeySequence("Ctrl+Shift+C")},
                {"mnuViewRank", QKeySequence("Ctrl+R")},
                {"mnuViewCompare", QKeySequence("Ctrl+M")}};
        // Each named action must exist and carry exactly this key sequence, compared as
        // QKeySequence so the text form does not matter.
        for (const auto &[name, keys] : entries) {
            auto *action = w.findChild<QAction *>(name);
            QVERIFY2(action, name);
            QCOMPARE(action->shortcut(), keys);
        }
        // File: the ways out of the program, then Exit, last as ever.
        QStringList file;
        // Separators read as "-" and every other entry by object name, so both the order and the
        // grouping are checked.
        for (QAction *action : w.mnuFile->actions())
            file.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(file,
                 QStringList({"mnuFileExport", "-", "mnuFilePrint", "mnuFilePrintPreview", "-", "mnuFileExit"}));
        QCOMPARE(w.findChild<QAction *>("mnuFileExport")->shortcut(), QKeySequence("Ctrl+E"));
        QCOMPARE(w.findChild<QAction *>("mnuFilePrint")->shortcut(), QKeySequence("Ctrl+P"));
        // Help holds the About entry alone.
        QCOMPARE(w.mnuHelp->actions(), QList<QAction *>{w.mnuHelpAbout});
    }

    void findPicksTheCountryAndBuildsItsPage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("country");
        // 'how' names the way the box is closed: "enter" is Return on the text, "down" the arrow
        // then Enter, "click" the list's second row, anything else Escape. Rows that pick nothing
        // expect Austria, the country shown at start; upper-case typing still finds its name.
        QTest::newRow("accent and case, Enter") << "COTE D"
                                                << "enter"
                                                << "Cote d'Ivoire";
        // The text begins Micronesia's long name and sits after the comma in its short one.
        QTest::newRow("long name, Enter") << "federated states"
                                          << "enter"
                                          << "Micronesia, Federated States of";
        QTest::newRow("long name of a none country") << "holy"
                                                     << "enter"
                                                     << "Holy See";
        // The shorter of two names that begin with the text first.
        QTest::newRow("arrow down, Enter") << "republic of c"
                                           << "down"
                                           << "Cote d'Ivoire";
        QTest::newRow("click on the second") << "republic of c"
                                             << "click"
                                             << "Cote d'Ivoire";
        // No name matches, so the list stays empty and Return picks nothing.
        QTest::newRow("no match, Enter") << "atlantis"
                                         << "enter"
                                         << "Austria";
        QTest::newRow("Esc") << "chad"
                             << "escape"
                             << "Austria";
    }

    void findPicksTheCountryAndBuildsItsPage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, country);
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        QStringList listed;
        // Runs while the Find box is modal: types, records the list as it stands before closing,
        // then closes the box the row's way. A QVERIFY failure returns from this lambda only.
        f.modal.onShow = [&](QWidget &box) {
            auto *text = box.findChild<QLineEdit *>("txtFind");
            auto *list = box.findChild<QListView *>("lstFind");
            QVERIFY(text && list);
            QTest::keyClicks(text, typed);
            for (int i = 0; i < list->model()->rowCount(); ++i)
                listed.append(list->model()->index(i, 0).data().toString());
            if (how == "enter") {
                QTest::keyClick(text, Qt::Key_Return);
            } else if (how == "down") {
                QTest::keyClick(text, Qt::Key_Down);
                QTest::keyClick(text, Qt::Key_Enter);
            } else if (how == "click") {
                // Index 1 is the second listed name; for "republic of c" the list reads Chad, then
                // Cote d'Ivoire, so the click picks Cote d'Ivoire.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(list->model()->index(1, 0)).center());
            } else {
                QTest::keyClick(text, Qt::Key_Escape);
            }
            // Only a picked country closes the box with a result.
            QCOMPARE(qobject_cast<QDialog *>(&box)->result(),
                     int(country == "Austria" ? QDialog::Rejected : QDialog::Accepted));
        };
        // The keystroke returns only once onShow has closed the box, so the checks below see its
        // outcome.
        QTest::keyClick(w.tvwCountry, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f.modal.shownNames, QStringList{"frmFind"});
        // Only these two rows check the listed names; the others check only the country picked.
        if (typed == "republic of c")
            QCOMPARE(listed, QStringList({"Chad", "Cote d'Ivoire"}));
        if (typed == "atlantis")
            QVERIFY(listed.isEmpty());
        // The tree's current item and its only selected item both move to the picked country, and
        // the title brackets its name.
        QCOMPARE(w.tvwCountry->currentItem()->text(0), country);
        QCOMPARE(w.tvwCountry->selectedItems(), QList<QTreeWidgetItem *>{node(w, country)});
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [%1]").arg(country));
        // The page is the one a click on the node builds.
        const QStringList found = pageRows(w);
        w.tvwCountry_NodeClick(node(w, country));
        QCOMPARE(found, pageRows(w));
        QVERIFY(f.messages.shown.isEmpty());
    }

    void findSeesTheListAfterReload()
    {
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // The first Find is opened and dismissed before the new row exists, so a list kept from
        // that opening would lack Peru; the second Find, after F5 reloads, must reach it.
        f.modal.onShow = [](QWidget &box) { QTest::keyClick(&box, Qt::Key_Escape); };
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(f.execSql(
                "insert into tbl_Country values (6, 'Peru', 'Republic of Peru', '', 'Lima', 1, 1, 1);"));
        QTest::keyClick(&w, Qt::Key_F5);
        f.modal.onShow = [](QWidget &box) {
            QTest::keyClicks(box.findChild<QLineEdit *>("txtFind"), "peru");
            QTest::keyClick(box.findChild<QLineEdit *>("txtFind"), Qt::Key_Return);
        };
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Peru]"));
    }

    void findReportsAMissingDatabase()
    {
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // With the database file removed, Ctrl+F reports under the menu handler's name and opens
        // no box.
        QVERIFY(QFile::remove(f.path("kartavia.mdb")));
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f.reportedProcedures(), QStringList{"mnuEditFind_Click"});
        QVERIFY(f.modal.shownNames.isEmpty());
    }

    void rankFromTheContextMenu()
    {
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // The six leading spaces belong to the row's text, as Land sits under the Area group.
        QMenu *menu = openContextMenu(w, "      Land");
        QVERIFY(menu);
        QVERIFY(w.findChild<QAction *>("mnuViewRank")->isEnabled());
        clickEntry(menu, "mnuViewRank");

        // The rank window is found as a child of the main window and stays open while the test
        // reads it.
        auto *window = w.findChild<frmRank *>("frmRank");
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Rank by Land"));
        const RankModel &model = window->model();
        QStringList lines;
        for (int i = 0; i < model.rowCount(); ++i)
            lines.append(model.line(i));
        // Each model line is rank, name and value joined by tabs, largest value first; the Holy
        // See's 0.44 reads 0.4 with the template's one decimal.
        QCOMPARE(lines,
                 QStringList({"1\tChad\t1,259,200.0 sq km", "2\tCote d'Ivoire\t318,003.0 sq km",
                              "3\tAustria\t82,445.5 sq km", "4\tMicronesia, Federated States of\t702.0 sq km",
                              "5\tHoly See\t0.4 sq km"}));
        // The current country is selected, and its value reads as on its page.
        QTreeView *view = window->view();
        // Id 1 is Austria, the country on the main window's page, whose Land cell reads 82,445.5
        // sq km.
        const int austria = model.rowOfId(1);
        QCOMPARE(view->currentIndex().row(), austria);
        QCOMPARE(model.index(austria, RankModel::ValueColumn).data().toString(), row(w, "      Land")->text(1));
        // The widest figure is not cut.
        const QString widest = model.index(0, RankModel::ValueColumn).data().toString();
        // Row 0 holds the largest Land, 1,259,200.0 sq km, whose text must measure narrower than
        // the value column.
        QVERIFY2(view->fontMetrics().horizontalAdvance(widest) < view->columnWidth(RankModel::ValueColumn),
                 qPrintable(widest));

        // Ctrl+C copies the selected lines.
        view->selectionModel()->clearSelection();
        // The selection was cleared first, so only the click on row 0 and the Shift+click on row 1
        // select; the copy joins the two lines with one newline and none at the end.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model.index(0, 1)).center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          view->visualRect(model.index(1, 1)).center());
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1\tChad\t1,259,200.0 sq km\n2\tCote d'Ivoire\t318,003.0 sq km"));

        // A click on the country header sorts by name.
        QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {},
                          QPoint(view->header()->sectionViewportPosition(1) + 5, 5));
        // Section 1, clicked 5 pixels inside its left edge, is the country column; after the sort
        // Austria is first and Micronesia last of the five.
        QCOMPARE(model.country(0).name, QStringLiteral("Austria"));
        QCOMPARE(model.country(4).name, QStringLiteral("Micronesia, Federated States of"));

        // A double-click on a country shows its page in the main window.
        const QRect chad = view->visualRect(model.index(model.rowOfId(3), 1));
        // The single click selects Chad's row; the double-click then shows Chad's page, whose Land
        // must read as the rank window gave it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, chad.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, chad.center());
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Chad]"));
        QCOMPARE(w.tvwCountry->selectedItems(), QList<QTreeWidgetItem *>{node(w, "Chad")});
        QCOMPARE(row(w, "      Land")->text(1), QStringLiteral("1,259,200.0 sq km"));
        QVERIFY(f.messages.shown.isEmpty());
    }

    void rankKeepsMissingValuesLast()
    {
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // Selecting the Income row makes Income the field Ctrl+R ranks.
        clickRow(w, "Income");
        QTest::keyClick(w.lvwInfo, Qt::Key_R, Qt::ControlModifier);
        auto *window = w.findChild<frmRank *>("frmRank");
        QVERIFY(window);
        const RankModel &model = window->model();
        QStringList lines;
        // With two countries sharing rank 1 the next takes rank 3, as Cote d'Ivoire's line shows,
        // and Micronesia's -3,400.00 ranks fourth.
        for (int i = 0; i < model.rowCount(); ++i)
            lines.append(model.line(i));
        // Equal values share a rank; negative values rank below zero; Null
        // comes last without a rank.
        QCOMPARE(lines,
                 QStringList({"1\tAustria\t$47,500.25 million", "1\tHoly See\t$47,500.25 million",
                              "3\tCote d'Ivoire\t$2,100.00 million",
                              "4\tMicronesia, Federated States of\t$-3,400.00 million", "\tChad\t$ million"}));
    }

    void rankEntryIsOffWhereNothingRanks_data()
    {
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("enabled");
        // 'tab' counts from 1: on 1 the row is clicked on the overview, on 2 the picture tab's
        // header is clicked at tab bar index 1. Only a numeric field row turns Rank on.
        QTest::newRow("number") << "      Water" << 1 << true;
        QTest::newRow("text field") << "Capital" << 1 << false;
        QTest::newRow("group row") << "Area" << 1 << false;
        QTest::newRow("picture tab") << "" << 2 << false;
    }

    void rankEntryIsOffWhereNothingRanks()
    {
        QFETCH(QString, rowText);
        QFETCH(int, tab);
        QFETCH(bool, enabled);
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        if (tab != 1) {
            TabHeaders *bar = w.TabStrip1->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
            // selectedIndex counts from 1, as the tab column does.
            QCOMPARE(w.TabStrip1->selectedIndex(), tab);
        } else {
            clickRow(w, rowText);
        }
        // Alt+V opens the View menu.
        QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
        auto *view = w.findChild<QMenu *>("mnuView");
        // QTRY_VERIFY polls until the menu shows or its timeout passes.
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(w.findChild<QAction *>("mnuViewRank")->isEnabled(), enabled);
        QVERIFY(w.findChild<QAction *>("mnuViewCompare")->isEnabled());
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());

        // The key does nothing where the entry is off.
        QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
        // A frmRank exists after Ctrl+R exactly when the entry was on.
        QCOMPARE(w.findChild<frmRank *>("frmRank") != nullptr, enabled);
        QVERIFY(f.messages.shown.isEmpty());
    }

    // Which entries apply is told from the page on screen: opening the Edit,
    // View and context menus runs no query (counted as database files that
    // SQLite opens), while ranking, which needs the other countries, does.
    void openingTheMenusRunsNoQuery()
    {
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        clickRow(w, "      Land");
        const CountingVfs files;

        // Alt+E and Alt+V open the Edit and View menus in turn, each closed again with Escape.
        const std::pair<Qt::Key, const char *> menus[] = {{Qt::Key_E, "mnuEdit"}, {Qt::Key_V, "mnuView"}};
        for (const auto &[key, name] : menus) {
            QTest::keyClick(&w, key, Qt::AltModifier);
            auto *menu = w.findChild<QMenu *>(name);
            QTRY_VERIFY2(menu->isVisible(), name);
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
            // Escape closes the menu but leaves the menu bar in keyboard mode; a second Escape on
            // the bar ends that before the next Alt key.
            QTest::keyClick(w.menuBar(), Qt::Key_Escape);
        }
        // Opened on the selected Land row; Rank and Copy Page must read as on without a query.
        QMenu *context = openContextMenu(w, "      Land");
        QVERIFY(context);
        QVERIFY(w.findChild<QAction *>("mnuViewRank")->isEnabled());
        QVERIFY(w.findChild<QAction *>("mnuEditCopyPage")->isEnabled());
        QTest::keyClick(context, Qt::Key_Escape);
        QTRY_VERIFY(!context->isVisible());
        QCOMPARE(files.opened(), 0);

        // Ranking reads every country's Land, which is the one database file counted.
        QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(w.findChild<frmRank *>("frmRank"));
        QCOMPARE(files.opened(), 1);
        QVERIFY(f.messages.shown.isEmpty());
    }

    void copyPageCopiesEveryRow()
    {
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // For Cote d'Ivoire the copy holds its name and source line, then one name-tab-value line
        // per row with the indent trimmed, an empty value for the Area group, NA for the Water of
        // -1, and no newline at the end.
        QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {},
                          w.tvwCountry->visualItemRect(node(w, "Cote d'Ivoire")).center());
        // The clipboard is primed with "before" so an unchanged text shows that nothing was
        // copied.
        QGuiApplication::clipboard()->setText("before");
        QTest::keyClick(w.tvwCountry, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Cote d'Ivoire\tSource: The World Factbook (the data do not name their edition)\n"
                                "Capital\tYamoussoukro\nArea\t\nLand\t318,003.0 sq km\nWater\tNA sq km\n"
                                "Income\t$2,100.00 million"));

        // The picture tab has no rows to copy.
        TabHeaders *bar = w.TabStrip1->tabBar();
        // Tab bar index 1 is this template's Flag picture tab.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QGuiApplication::clipboard()->setText("before");
        // Sent to the window rather than the tree; on a picture tab the shortcut copies nothing.
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void compareSetsTwoPagesSideBySide()
    {
        MainWindowFixture f;
        // Three tabs: Overview, Economy holding Income alone, and the Flag picture tab.
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0||", "~Area", "Land|1|sq km|", "Water|0|sq km|", "",
                                 "!Economy", "", "Income|2|million|", "!Flag"}));
        QVERIFY(f.execSql(Countries));
        frmMain &w = startShown(f);
        TabHeaders *bar = w.TabStrip1->tabBar();
        // Index 1 is Economy, the tab Compare must open on, as index 1 of its own tabs.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        f.modal.onShow = [](QWidget &box) {
            auto *text = box.findChild<QLineEdit *>("txtFind");
            // A letter with an accent, as a keyboard layout that has it types it.
            QTest::keyClick(text, Qt::Key_C);
            // The event carries the character as its text, so the line edit inserts it.
            QTest::sendKeyEvent(QTest::Click, text, Qt::Key_Ocircumflex, QStringLiteral("\u00f4"), {});
            QTest::keyClicks(text, "te");
            QTest::keyClick(text, Qt::Key_Return);
        };
        // Ctrl+M opens the Find box to choose the second country, answered by onShow above; its
        // title names the current country.
        QTest::keyClick(w.tvwCountry, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(f.modal.shownTitles, QStringList{"Compare Austria With"});
        auto *window = w.findChild<frmCompare *>("frmCompare");
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Compare Austria with Cote d'Ivoire"));
        // Only the tabs with rows, opened on the main window's tab.
        QCOMPARE(window->tabCompare->count(), 2);
        QCOMPARE(window->tabCompare->currentIndex(), 1);
        // The main window still shows the first country.
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Austria]"));

        // Each tab's rows are the two pages' rows.
        for (int tab : {2, 1}) {
            // Tab 2, Economy, then tab 1, Overview: each pass selects the same tab in Compare and
            // in the main window, so pageRows reads the matching page.
            QTest::mouseClick(window->tabCompare, Qt::LeftButton, {},
                              window->tabCompare->tabRect(tab - 1).center());
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
            QStringList compared;
            // Each compared row, with its marks and its words form such as " ($47.5 billion)"
            // taken out, must read field|first value|second value.
            for (int i = 0; i < window->lvwCompare->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = window->lvwCompare->topLevelItem(i);
                // The marks of the larger and the smaller value aside.
                compared.append(QString(item->text(0) + '|' + item->text(1) + '|' + item->text(2))
                                        .remove(" (largest)")
                                        .remove(" (smallest)")
                                        .remove(QRegularExpression(" \\([^()]*(million|billion)[^()]*\\)")));
            }
            // Clicking each node rebuilds the main page on the current tab, giving the first and
            // the second country's rows; section('|', 1) keeps the second's value.
            w.tvwCountry_NodeClick(node(w, "Austria"));
            const QStringList first = pageRows(w);
            w.tvwCountry_NodeClick(node(w, "Cote d'Ivoire"));
            const QStringList second = pageRows(w);
            QCOMPARE(compared.size(), first.size());
            for (int i = 0; i < first.size(); ++i)
                QCOMPARE(compared.at(i), first.at(i) + '|' + second.at(i).section('|', 1));
        }

        // Ctrl+C copies the selected rows.
        QTreeWidget *list = window->lvwCompare;
        // Row 2, then Ctrl+click on row 0: the copy lists rows in the list's order, Capital before
        // Land, not in click order; the loop left the Overview tab current.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(2)).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->topLevelItem(0)).center());
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Capital\tVienna\tYamoussoukro\nLand\t82,445.5 sq km\t318,003.0 sq km"));
        QVERIFY(f.messages.shown.isEmpty());
    }

    // A large figure reads in words beside the page's text, before the
    // marks of the largest and smallest.
    void compareGivesLargeFiguresInWords_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        // Column 1 is Austria and 2 is Chad. With Chad's Income null, Austria's stands alone and
        // has no mark; Chad's 1,259,200 also reads as 1.26 million, while 82,445.5 and 24,800 get
        // no words.
        QTest::newRow("money in millions") << "Income" << 1 << "$47,500.25 million ($47.5 billion)";
        QTest::newRow("the largest area")
                << "      Land" << 2 << "1,259,200.0 sq km (1.26 million sq km) (largest)";
        QTest::newRow("the smallest area") << "      Land" << 1 << "82,445.5 sq km (smallest)";
        QTest::newRow("below a million") << "      Water" << 2 << "24,800 sq km (largest)";
        QTest::newRow("no figure") << "Income" << 2 << "$ million";
        QTest::newRow("a text") << "Capital" << 2 << "N'Djamena";
    }
    void compareGivesLargeFiguresInWords()
    {
        QFETCH(QString, field);
        QFETCH(int, column);
        QFETCH(QString, cell);
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // names() lists the compared countries in column order, Austria first as the main window's
        // country.
        frmCompare *window = openCompare(w, f.modal, "chad");
        QVERIFY(window);
        QCOMPARE(window->names(), QStringList({"Austria", "Chad"}));
        // findItems matches the field column, where Land and Water carry the six-space indent.
        const QTreeWidgetItem *item = window->lvwCompare->findItems(field, Qt::MatchExactly).value(0);
        QVERIFY2(item, qPrintable(field));
        QCOMPARE(item->text(column).trimmed(), cell);
        // A screen reader hears the words and the mark too.
        if (cell.endsWith(')') && item->background(column).style() != Qt::NoBrush)
            QCOMPARE(item->data(column, Qt::AccessibleTextRole).toString(), cell);
    }

    void compareTakesMoreCountriesByTyping_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("largestLand");
        QTest::addColumn<QStringList>("said");
        // Each typed name adds a column after Field, Austria and Cote d'Ivoire; a name already
        // shown adds none and gets the plural "0 countries added.", an unknown name its own
        // sentence. The largest Land is Chad's 1,259,200 in the first row and Cote d'Ivoire's
        // 318,003 in the second.
        QTest::newRow("a third and a fourth")
                << QStringList{"chad", "Federated States of Micronesia"}
                << QStringList{"Field", "Austria", "Cote d'Ivoire", "Chad", "Micronesia, Federated States of"}
                << "Chad" << QStringList{"1 country added.", "1 country added."};
        QTest::newRow("a name twice, an unknown name")
                << QStringList{"holy see", "HOLY SEE", "atlantis"}
                << QStringList{"Field", "Austria", "Cote d'Ivoire", "Holy See"} << "Cote d'Ivoire"
                << QStringList{"1 country added.", "0 countries added.",
                               QStringLiteral("No country or region is called \u201catlantis\u201d.")};
    }

    // Countries are added by typing their names, marked where largest and
    // smallest, and removed with Delete.
    void compareTakesMoreCountriesByTyping()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, columns);
        QFETCH(QString, largestLand);
        QFETCH(QStringList, said);
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // Austria and Cote d'Ivoire start the comparison.
        frmCompare *window = compareWithCote(f, w);
        QVERIFY(window);
        // The line under the list says what each name did, in plain English.
        auto *lblSaid = window->findChild<QLabel *>("lblSaid");
        QVERIFY(lblSaid);
        QStringList saids;
        for (const QString &name : typed) {
            // Typing goes into txtAdd and Return adds; the label is read after each name.
            QTest::keyClicks(window->txtAdd, name);
            QTest::keyClick(window->txtAdd, Qt::Key_Return);
            saids << lblSaid->text();
        }
        QCOMPARE(saids, said);
        QTreeWidget *list = window->lvwCompare;
        QStringList heads;
        for (int c = 0; c < list->columnCount(); ++c)
            heads << list->headerItem()->text(c);
        QCOMPARE(heads, columns);

        // The largest land is marked in words, for a screen reader too.
        const QTreeWidgetItem *land = list->findItems("      Land", Qt::MatchExactly).value(0);
        QVERIFY(land);
        // The header list matches the list's column order, so its index is the largest country's
        // column.
        const int largest = int(columns.indexOf(largestLand));
        QVERIFY(land->text(largest).endsWith(" (largest)"));
        QVERIFY(land->data(largest, Qt::AccessibleTextRole).toString().endsWith(" (largest)"));
        int marked = 0;
        // Exactly one largest and one smallest mark across the country columns; each contains()
        // adds 0 or 1.
        for (int c = 1; c < columns.size(); ++c)
            marked += land->text(c).contains(" (largest)") + land->text(c).contains(" (smallest)");
        QCOMPARE(marked, 2);

        // Delete removes the current cell's country; two always stay.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(land).topLeft()
                                  + QPoint(list->header()->sectionViewportPosition(2) + 5,
                                           list->visualItemRect(land).height() / 2));
        // The click went to the Land row's vertical middle, 5 pixels into section 2, Cote
        // d'Ivoire's column.
        QCOMPARE(list->currentColumn(), 2);
        QTest::keyClick(list, Qt::Key_Delete);
        // The filter keeps every name not starting with "Cote": the list with Cote d'Ivoire gone.
        QCOMPARE(window->names(), columns.mid(1).filter(QRegularExpression("^(?!Cote)")));
        // Deletes the first country column until two remain; the last Delete, with two left, must
        // change nothing.
        while (window->names().size() > 2) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              QPoint(list->header()->sectionViewportPosition(1) + 5,
                                     list->visualItemRect(list->topLevelItem(0)).center().y()));
            QTest::keyClick(list, Qt::Key_Delete);
        }
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(window->names().size(), 2);
        QCOMPARE(list->columnCount(), 3);
        QVERIFY(f.messages.shown.isEmpty());
    }

    void compareColumnButtonRemoves_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("scrolled");
        QTest::addColumn<QStringList>("left");
        // Three countries, Austria, Cote d'Ivoire and Chad, fill columns 1 to 3; 'left' is what
        // remains after that column's button.
        QTest::newRow("the first") << 1 << false << QStringList{"Cote d'Ivoire", "Chad"};
        QTest::newRow("a middle one") << 2 << false << QStringList{"Austria", "Chad"};
        // The last column starts at the window's edge: the list is scrolled to it.
        QTest::newRow("the last") << 3 << true << QStringList{"Austria", "Cote d'Ivoire"};
    }

    // A click on the button at the end of a country's header removes that
    // country; with two left, the buttons are unavailable.
    void compareColumnButtonRemoves()
    {
        QFETCH(int, column);
        QFETCH(bool, scrolled);
        QFETCH(QStringList, left);
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        frmCompare *window = compareWithCote(f, w);
        QVERIFY(window);
        QTest::keyClicks(window->txtAdd, "chad");
        QTest::keyClick(window->txtAdd, Qt::Key_Return);
        // Austria, Cote d'Ivoire and Chad, in column order.
        const QStringList three = window->names();
        QCOMPARE(three.size(), 3);
        // The list lays itself out again, as between a person's actions.
        QCoreApplication::processEvents();

        // The button is what lies at the end of the section's visible part
        // (the last one runs past the window's edge), named for its country.
        const auto buttonAt = [window](int section) {
            ClosableHeader *header = window->hdrCompare;
            // For the last section the end is clipped to the viewport's width, since that section
            // runs past it.
            const int end = std::min(header->viewport()->width(),
                                     header->sectionViewportPosition(section) + header->sectionSize(section));
            // 8 pixels in from the end, at half the header's height; the point is mapped to window
            // coordinates for childAt, and anything other than a QToolButton there gives null.
            const QPoint at(end - 8, header->viewport()->height() / 2);
            return qobject_cast<QToolButton *>(window->childAt(header->viewport()->mapTo(window, at)));
        };
        if (scrolled) {
            // Clicks on the scroll bar's trough, near its right end, page to the right.
            QScrollBar *across = window->lvwCompare->horizontalScrollBar();
            QVERIFY(across->isVisible());
            // At most 20 page clicks, stopping once the bar reaches its maximum.
            for (int page = 0; page < 20 && across->value() < across->maximum(); ++page)
                QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - 30, across->height() / 2));
            QCOMPARE(across->value(), across->maximum());
        }
        QToolButton *button = buttonAt(column);
        QVERIFY(button);
        // The button's accessible name is "Remove " and its column's country; column 1 holds the
        // first name.
        QCOMPARE(button->accessibleName(), "Remove " + three.at(column - 1));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window->names(), left);
        // Field plus the two countries left.
        QCOMPARE(window->lvwCompare->columnCount(), 3);

        // With two countries left both buttons are disabled, and clicking them leaves the names
        // unchanged.
        for (const int section : {1, 2}) {
            button = buttonAt(section);
            QVERIFY(button);
            QCOMPARE(button->accessibleName(), "Remove " + left.at(section - 1));
            QVERIFY(!button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(window->names(), left);
        QVERIFY(f.messages.shown.isEmpty());
    }

    void compareShowsACutValueWholeOnHovering_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("tip");
        QTest::newRow("a value that fits") << 1 << QString();
        // Cote d'Ivoire's Capital gets 60 more letters so column 2 cuts it; Austria's Vienna fits
        // column 1 whole and gets no tip.
        QTest::newRow("a value its column cuts") << 2 << QStringLiteral("Yamoussoukro, ") + QString(60, 'y');
    }

    // The tooltip, the event a pause of the mouse over a cell sends, shows
    // a cut value whole, and nothing for a value shown whole.
    void compareShowsACutValueWholeOnHovering()
    {
        QFETCH(int, column);
        QFETCH(QString, tip);
        MainWindowFixture f;
        setUp(f);
        QVERIFY(f.execSql(QStringLiteral("update tbl_Country set Capital = 'Yamoussoukro, %1' where Id = 2;")
                                  .arg(QString(60, 'y'))));
        frmMain &w = startShown(f);
        frmCompare *window = compareWithCote(f, w);
        QVERIFY(window);
        QTreeWidget *list = window->lvwCompare;
        const QTreeWidgetItem *capital = list->findItems("Capital", Qt::MatchExactly).value(0);
        QVERIFY(capital);
        const QRect cell = list->visualRect(list->indexFromItem(capital, column));
        // The event is sent directly instead of waiting out the hover delay.
        QHelpEvent hover(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list->viewport(), &hover);
        // An empty string stands for no tip shown.
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
        // Hiding the tip keeps it from carrying into the next data row.
        QToolTip::hideText();
    }

    void compareNeedsATabWithRows()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Flag", "", "Capital|0||"}));
        QVERIFY(f.execSql(Countries));
        frmMain &w = startShown(f);
        // With this template Ctrl+M must open neither the Find box nor a Compare window.
        QTest::keyClick(w.tvwCountry, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(f.modal.shownNames.isEmpty());
        QVERIFY(!w.findChild<frmCompare *>("frmCompare"));
    }

    // Databases of the newer importer say what each entity is and keep its
    // other names; the viewer uses them where they are.
    static void setUpWithKinds(MainWindowFixture &f)
    {
        QVERIFY(f.writeTemplate(Template));
        // More edge cases: the World is an aggregate and the Pacific an ocean, Burma's Income is
        // the text '<0.01', the ocean's Income is null, and OtherNames holds several names split
        // by "; ".
        QVERIFY(f.execSql(R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Land DOUBLE, Water DOUBLE, Income CURRENCY, EntityKind TEXT, OtherNames TEXT);
insert into tbl_Country values (1, 'World', 'World', '', '', 5000, 0, 100, 'aggregate', null);
insert into tbl_Country values (2, 'Russia', 'Russian Federation', '', 'Moscow', 1700, 0, 5, 'sovereign', 'RF');
insert into tbl_Country values (3, 'Greenland', 'Greenland', '', 'Nuuk', 2100, 0, 1, 'dependency', 'Kalaallit Nunaat');
insert into tbl_Country values (4, 'Pacific Ocean', 'Pacific Ocean', '', '', 9000, 0, null, 'ocean', null);
insert into tbl_Country values (5, 'Burma', 'Union of Burma', '', 'Rangoon', 650, 0, '<0.01', 'sovereign', 'Myanmar');
insert into tbl_Country values (6, 'Saint Lucia', 'Saint Lucia', '', 'Castries', 0.6, 0, 0, 'sovereign',
                                'St Lucia; St. Lucia');
insert into tbl_Country values (7, 'Estonia', 'Republic of Estonia', '', 'Tallinn', 420, 0, 2, 'sovereign', 'Eesti');
insert into tbl_Country values (8, 'United States', 'United States of America', '', 'Washington', 1500, 0, 3,
                                'sovereign', 'US; USA; America');
)"));
        // Region rows pair each country's Id with a region name: Europe holds Russia and Estonia,
        // North America Greenland and the United States.
        QVERIFY(f.execSql(RegionReader::createStatement() + QStringLiteral(R"(;
insert into tbl_Region values (1, 'World'), (2, 'Europe'), (3, 'North America'), (4, 'Oceans'), (5, 'East and Southeast Asia'),
                              (6, 'Central America and the Caribbean'), (7, 'Europe'), (8, 'North America');
)")));
    }

    void findByOtherNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("message");
        // 'message' is the label's text, expected on screen only when nothing matches.
        QTest::newRow("abbreviation") << "usa" << QStringList{"United States"} << QString();
        QTest::newRow("local name") << "myanmar" << QStringList{"Burma"} << QString();
        // Where "st" begins a word (St Lucia, United States) before where it is only inside one.
        QTest::newRow("st") << "st" << QStringList{"Saint Lucia", "United States", "Estonia"} << QString();
        QTest::newRow("saint") << "saint" << QStringList{"Saint Lucia"} << QString();
        // A region's name lists its countries.
        QTest::newRow("region") << "europe" << QStringList{"Estonia", "Russia"} << QString();
        QTest::newRow("all of a region")
                << "All of North America " << QStringList{"Greenland", "United States"} << QString();
        QTest::newRow("nothing found")
                << "atlantis" << QStringList{}
                << QStringLiteral("No country is called \u201catlantis\u201d or has a name containing it.");
    }

    void findByOtherNames()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QFETCH(QString, message);
        MainWindowFixture f;
        setUpWithKinds(f);
        frmMain &w = startShown(f);
        QStringList shown;
        QString said;
        // The label's text and visibility are read before Return closes the box; isVisibleTo
        // judges it against the box, not the screen.
        bool saidVisible = false;
        f.modal.onShow = [&](QWidget &box) {
            auto *text = box.findChild<QLineEdit *>("txtFind");
            auto *list = box.findChild<QListView *>("lstFind");
            auto *label = box.findChild<QLabel *>("lblNotFound");
            QVERIFY(text && list && label);
            QTest::keyClicks(text, typed);
            for (int i = 0; i < list->model()->rowCount(); ++i)
                shown.append(list->model()->index(i, 0).data().toString());
            said = label->text();
            saidVisible = label->isVisibleTo(&box);
            QTest::keyClick(text, Qt::Key_Return);
        };
        QTest::keyClick(w.tvwCountry, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(shown, listed);
        QCOMPARE(saidVisible, !message.isEmpty());
        QCOMPARE(said, message);
        // With no match the current country is left unchecked.
        if (!listed.isEmpty())
            QCOMPARE(w.tvwCountry->currentItem()->text(0), listed.first());
    }

    // Names as the Factbook gives them, where several countries share the words typed.
    static void setUpSharedNames(MainWindowFixture &f)
    {
        QVERIFY(f.writeTemplate(Template));
        QVERIFY(f.execSql(R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Land DOUBLE, Water DOUBLE, Income CURRENCY, EntityKind TEXT, OtherNames TEXT);
insert into tbl_Country values (1, 'American Samoa', 'Territory of American Samoa', '', '', 1, 0, 1, 'dependency',
                                null);
insert into tbl_Country values (2, 'Belarus', 'Republic of Belarus', '', '', 1, 0, 1, 'sovereign',
                                'Byelorussia; White Russia');
insert into tbl_Country values (3, 'British Indian Ocean Territory', 'British Indian Ocean Territory', '', '', 1,
                                0, 1, 'dependency', 'BIOT');
insert into tbl_Country values (4, 'Cameroon', 'Republic of Cameroon', '', '', 1, 0, 1, 'sovereign',
                                'United Republic of Cameroon');
insert into tbl_Country values (5, 'Equatorial Guinea', 'Republic of Equatorial Guinea', '', '', 1, 0, 1,
                                'sovereign', null);
insert into tbl_Country values (6, 'Guinea', 'Republic of Guinea', '', '', 1, 0, 1, 'sovereign', null);
insert into tbl_Country values (7, 'Guinea-Bissau', 'Republic of Guinea-Bissau', '', '', 1, 0, 1, 'sovereign',
                                null);
insert into tbl_Country values (8, 'India', 'Republic of India', '', '', 1, 0, 1, 'sovereign', 'Bharat');
insert into tbl_Country values (9, 'Russia', 'Russian Federation', '', '', 1, 0, 1, 'sovereign', null);
insert into tbl_Country values (10, 'Samoa', 'Independent State of Samoa', '', '', 1, 0, 1, 'sovereign',
                                 'Western Samoa');
insert into tbl_Country values (11, 'Ukraine', 'Ukraine', '', '', 1, 0, 1, 'sovereign', null);
insert into tbl_Country values (12, 'United Arab Emirates', 'United Arab Emirates', '', '', 1, 0, 1, 'sovereign',
                                'UAE');
insert into tbl_Country values (13, 'United Kingdom', 'United Kingdom of Great Britain and Northern Ireland', '',
                                '', 1, 0, 1, 'sovereign', 'UK; Great Britain');
insert into tbl_Country values (14, 'United States', 'United States of America', '', '', 1, 0, 1, 'sovereign',
                                'US; USA');
insert into tbl_Country values (15, 'United States Pacific Island Wildlife Refuges',
                                'United States Pacific Island Wildlife Refuges', '', '', 1, 0, 1, 'dependency',
                                null);
)"));
    }

    void findListsTheLikeliestFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        // A whole name first, shown or not; then names that begin with the
        // text, sovereign first, the shortest first; then word starts.
        QTest::newRow("india") << "india" << QStringList{"India", "British Indian Ocean Territory"};
        QTest::newRow("russia") << "Russia" << QStringList{"Russia", "Belarus"};
        // "UK" is the United Kingdom's whole other name, so it comes before Ukraine, whose name
        // only begins with the text.
        QTest::newRow("uk") << "uk" << QStringList{"United Kingdom", "Ukraine"};
        QTest::newRow("samoa") << "samoa" << QStringList{"Samoa", "American Samoa"};
        QTest::newRow("guinea") << "GUINEA" << QStringList{"Guinea", "Guinea-Bissau", "Equatorial Guinea"};
        // For "united" the sovereign matches come by the length of the matching name, Cameroon's
        // being its other name United Republic of Cameroon, and the dependency comes last.
        QTest::newRow("united") << "united"
                                << QStringList{"United States", "United Kingdom", "United Arab Emirates",
                                               "Cameroon", "United States Pacific Island Wildlife Refuges"};
        QTest::newRow("other name, whole") << "white russia" << QStringList{"Belarus"};
        // Inside words: the shorter name first.
        QTest::newRow("us") << "us" << QStringList{"United States", "Russia", "Belarus"};
    }

    void findListsTheLikeliestFirst()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        MainWindowFixture f;
        setUpSharedNames(f);
        frmMain &w = startShown(f);
        QStringList shown;
        f.modal.onShow = [&](QWidget &box) {
            auto *text = box.findChild<QLineEdit *>("txtFind");
            auto *list = box.findChild<QListView *>("lstFind");
            QVERIFY(text && list);
            QTest::keyClicks(text, typed);
            for (int i = 0; i < list->model()->rowCount(); ++i)
                shown.append(list->model()->index(i, 0).data().toString());
            QTest::keyClick(text, Qt::Key_Return);
        };
        QTest::keyClick(w.tvwCountry, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(shown, listed);
        // Enter opens the first.
        QCOMPARE(w.tvwCountry->currentItem()->text(0), listed.first());
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [%1]").arg(listed.first()));
    }

    void rankLeavesTheWorldAndOceansUnranked()
    {
        MainWindowFixture f;
        setUpWithKinds(f);
        frmMain &w = startShown(f);
        clickRow(w, "      Land");
        QTest::keyClick(w.lvwInfo, Qt::Key_R, Qt::ControlModifier);
        auto *window = w.findChild<frmRank *>("frmRank");
        QVERIFY(window);
        const RankModel &model = window->model();
        QStringList lines;
        for (int i = 0; i < model.rowCount(); ++i)
            lines.append(model.line(i));
        // Countries and dependencies (marked) rank; the World and the ocean
        // follow unranked, by value.
        QCOMPARE(lines,
                 QStringList({"1\tGreenland (dependency)\t2,100.0 sq km", "2\tRussia\t1,700.0 sq km",
                              "3\tUnited States\t1,500.0 sq km", "4\tBurma\t650.0 sq km",
                              "5\tEstonia\t420.0 sq km", "6\tSaint Lucia\t0.6 sq km",
                              "\tPacific Ocean (ocean, not ranked)\t9,000.0 sq km",
                              "\tWorld (group of countries, not ranked)\t5,000.0 sq km"}));
        // The rank window is closed and deferred deletions run, so the findChild below finds the
        // window opened for Income, not this one.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A value below the column's resolution ranks above zero, below the rest.
        clickRow(w, "Income");
        QTest::keyClick(w.lvwInfo, Qt::Key_R, Qt::ControlModifier);
        window = w.findChild<frmRank *>("frmRank");
        QVERIFY(window);
        QStringList income;
        for (int i = 0; i < window->model().rowCount(); ++i)
            income.append(window->model().line(i));
        // Burma's '<0.01' ranks fifth, between Greenland's 1.00 and Saint Lucia's 0.00.
        QCOMPARE(income.mid(0, 6),
                 QStringList({"1\tRussia\t$5.00 million", "2\tUnited States\t$3.00 million",
                              "3\tEstonia\t$2.00 million", "4\tGreenland (dependency)\t$1.00 million",
                              "5\tBurma\t$<0.01 million", "6\tSaint Lucia\t$0.00 million"}));
        QVERIFY(f.messages.shown.isEmpty());
    }
};

QTEST_MAIN(ToolMenusTest)
#include "ToolMenusTest.moc"
