/*
 * Drives the main window's menus with Qt Test key and mouse events and checks what they show and
 * do. Each test builds its own MainWindowFixture and prepares it with the helpers from the support
 * headers before acting on the window. The menu-bar test reads captions, object names and
 * shortcuts straight from the widgets. The query test wraps the menus in a CountingVfs and
 * compares how many database files it counted. The copy test puts a marker on the clipboard first,
 * so each comparison shows whether Copy Page wrote anything.
 */
#include "dialogs/frmRank.h"
#include "support/CountingVfs.h"
#include "support/MainWindowFixture.h"
#include "support/ToolWindowsFixture.h"
#include "toolkit/TabStrip.h"

#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace ToolWindows;

// The menu bar and the list's context menu: their entries in order, opening
// them runs no query; Edit > Copy Page.
class MenusTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all test functions, so every caption and formatted figure compared below is
    // the English one.
    void initTestCase() { useEnglish(); }

    void menusKeepTheirPlaceAndNames()
    {
        MainWindowFixture f;
        frmMain &w = f.create();
        // Collected in menu-bar order, so a reordered, renamed, added or removed top-level menu
        // fails the single comparison below.
        QStringList titles;
        for (QAction *menu : w.menuBar()->actions())
            titles.append(menu->text());
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&View", "&Help"}));
        // Entries are found by object name rather than caption, so the shortcut checks do not
        // depend on the translated texts.
        const QList<std::pair<const char *, QKeySequence>> entries{
                {"mnuEditFind", QKeySequence("Ctrl+F")},
                {"mnuEditCopyPage", QKeySequence("Ctrl+Shift+C")},
                {"mnuViewRank", QKeySequence("Ctrl+R")},
                {"mnuViewCompare", QKeySequence("Ctrl+M")}};
        for (const auto &[name, keys] : entries) {
            auto *action = w.findChild<QAction *>(name);
            // On a null result the object name is reported and the loop stops before the null
            // action is used.
            QVERIFY2(action, name);
            QCOMPARE(action->shortcut(), keys);
        }
        // File: the ways out of the program, then Exit, last as ever.
        QStringList file;
        // Separators are recorded as "-", so where the separators fall is part of the compared
        // layout.
        for (QAction *action : w.mnuFile->actions())
            file.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(file,
                 QStringList({"mnuFileExport", "-", "mnuFilePrint", "mnuFilePrintPreview", "-", "mnuFileExit"}));
        QCOMPARE(w.findChild<QAction *>("mnuFileExport")->shortcut(), QKeySequence("Ctrl+E"));
        QCOMPARE(w.findChild<QAction *>("mnuFilePrint")->shortcut(), QKeySequence("Ctrl+P"));
        // Comparing pointer lists asserts that Help holds the About action and nothing else.
        QCOMPARE(w.mnuHelp->actions(), QList<QAction *>{w.mnuHelpAbout});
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
        // Created only after the window is shown and a row is clicked, so it counts only the files
        // opened by the menu steps below.
        const CountingVfs files;

        // Alt+E and Alt+V reach the menus through the '&' mnemonics in "&Edit" and "&View".
        const std::pair<Qt::Key, const char *> menus[] = {{Qt::Key_E, "mnuEdit"}, {Qt::Key_V, "mnuView"}};
        for (const auto &[key, name] : menus) {
            QTest::keyClick(&w, key, Qt::AltModifier);
            auto *menu = w.findChild<QMenu *>(name);
            // QTRY waits because the popup appears only once the event loop has run.
            QTRY_VERIFY2(menu->isVisible(), name);
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
            // A second Escape on the bar ends the bar's keyboard navigation, so the next Alt
            // shortcut starts from the window again.
            QTest::keyClick(w.menuBar(), Qt::Key_Escape);
        }
        QMenu *context = openContextMenu(w, "      Land");
        QVERIFY(context);
        // Both entries are checked while the context menu is open, so their enabled state is
        // decided without a query.
        QVERIFY(w.findChild<QAction *>("mnuViewRank")->isEnabled());
        QVERIFY(w.findChild<QAction *>("mnuEditCopyPage")->isEnabled());
        QTest::keyClick(context, Qt::Key_Escape);
        QTRY_VERIFY(!context->isVisible());
        QCOMPARE(files.opened(), 0);

        // Ctrl+R ranks the clicked Land row; the count goes from 0 to exactly 1.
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
        QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {},
                          w.tvwCountry->visualItemRect(node(w, "Cote d'Ivoire")).center());
        // Marker text: if it were still there, the copy would have written nothing.
        QGuiApplication::clipboard()->setText("before");
        QTest::keyClick(w.tvwCountry, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // Each row is written as label, tab, value; rows are joined by "\n" with no trailing
        // newline; the title row comes first and the group row "Area" has an empty value.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Cote d'Ivoire\tSource: The World Factbook (the data do not name their edition)\n"
                                "Capital\tYamoussoukro\nArea\t\nLand\t318,003.0 sq km\nWater\tNA sq km\n"
                                "Income\t$2,100.00 million"));

        // The picture tab has no rows to copy.
        TabHeaders *bar = w.TabStrip1->tabBar();
        // Tab header 1, the second tab.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QGuiApplication::clipboard()->setText("before");
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
};

QTEST_MAIN(MenusTest)
#include "MenusTest.moc"
