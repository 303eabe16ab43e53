/*
 * Opens the rank window from the main window and checks what it lists and how it behaves. Each
 * test builds a fresh MainWindowFixture, fills it with setUp or setUpWithKinds and shows the
 * window. It then reaches the ranking through the list's context menu or openRank, and reads each
 * row back with RankModel::line. Judging by the expected strings, line writes the rank, the
 * country and the value, separated by tabs. The tests cover ties, negative and missing values,
 * which selections enable the View entry, unranked rows, selection, copying, sorting and a
 * double-click back to the main window.
 */
#include "dialogs/RankModel.h"
#include "dialogs/frmRank.h"
#include "support/MainWindowFixture.h"
#include "support/RankOpening.h"
#include "support/ToolWindowsFixture.h"
#include "toolkit/TabStrip.h"

#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace ToolWindows;

// View > Rank by This Field: the ranking, its order and its window.
class RankWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // English, so the window titles and formatted figures match the expected strings.
    void initTestCase() { useEnglish(); }

    void rankFromTheContextMenu()
    {
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // Right-click on the Land row; clickEntry then triggers the menu's rank entry.
        QMenu *menu = openContextMenu(w, "      Land");
        QVERIFY(menu);
        QVERIFY(w.findChild<QAction *>("mnuViewRank")->isEnabled());
        clickEntry(menu, "mnuViewRank");

        // findChild returns null if no rank window was created under the main window.
        auto *window = w.findChild<frmRank *>("frmRank");
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Rank by Land"));
        // A reference into the window, valid only while the window exists.
        const RankModel &model = window->model();
        QStringList lines;
        for (int i = 0; i < model.rowCount(); ++i)
            lines.append(model.line(i));
        // Ordered from the largest Land value down to the smallest, numbered 1 to 5.
        QCOMPARE(lines,
                 QStringList({"1\tChad\t1,259,200.0 sq km", "2\tCote d'Ivoire\t318,003.0 sq km",
                              "3\tAustria\t82,445.5 sq km", "4\tMicronesia, Federated States of\t702.0 sq km",
                              "5\tHoly See\t0.4 sq km"}));
        // The current country is selected, and its value reads as on its page.
        QTreeView *view = window->view();
        // rowOfId maps country Id 1 to its row, so the check does not depend on Austria being
        // third here.
        const int austria = model.rowOfId(1);
        QCOMPARE(view->currentIndex().row(), austria);
        // The rank window's value text must equal column 1 of the main window's Land row for the
        // same country.
        QCOMPARE(model.index(austria, RankModel::ValueColumn).data().toString(), row(w, "      Land")->text(1));
        // The widest figure is not cut.
        const QString widest = model.index(0, RankModel::ValueColumn).data().toString();
        // Row 0 holds the largest value, the longest text in this data; it is measured with the
        // view's own font and must be strictly narrower than the column.
        QVERIFY2(view->fontMetrics().horizontalAdvance(widest) < view->columnWidth(RankModel::ValueColumn),
                 qPrintable(widest));

        // Ctrl+C copies the selected lines.
        view->selectionModel()->clearSelection();
        // Click row 0, then Shift+click row 1, to select a two-row range.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model.index(0, 1)).center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          view->visualRect(model.index(1, 1)).center());
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        // The two selected lines are joined by "\n" with no trailing newline.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1\tChad\t1,259,200.0 sq km\n2\tCote d'Ivoire\t318,003.0 sq km"));

        // A click on the country header sorts by name.
        QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {},
                          QPoint(view->header()->sectionViewportPosition(1) + 5, 5));
        // After the click on header section 1 the rows are ordered by name: Austria first,
        // Micronesia last of the five.
        QCOMPARE(model.country(0).name, QStringLiteral("Austria"));
        QCOMPARE(model.country(4).name, QStringLiteral("Micronesia, Federated States of"));

        // A double-click on a country shows its page in the main window.
        const QRect chad = view->visualRect(model.index(model.rowOfId(3), 1));
        // Chad is found again by Id 3 because the sort moved its row; a click comes before the
        // double-click on the same point.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, chad.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, chad.center());
        // The double-click changes three things in the main window: its title, the tree's
        // selection and the Land value shown.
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
        auto *window = openRank(w, "Income");
        QVERIFY(window);
        const RankModel &model = window->model();
        // Austria and Holy See tie at 1, so the next rank is 3, not 2. Chad's missing income gets
        // an empty rank and an empty figure.
        QStringList lines;
        for (int i = 0; i < model.rowCount(); ++i)
            lines.append(model.line(i));
        // Equal values share a rank; negative values rank below zero; Null
        // comes last without a rank.
        QCOMPARE(lines,
                 QStringList({"1\tAustria\t$47,500.25 million", "1\tHoly See\t$47,500.25 million",
                              "3\tCote d'Ivoire\t$2,100.00 million",
                              "4\tMicronesia, Federated States of\t$-3,400.00 million", "\tChad\t$ million"}));
    }

    // tab 1 means the row named by rowText is clicked; any other tab clicks that tab's header and
    // leaves rowText unused.
    void rankEntryIsOffWhereNothingRanks_data()
    {
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("number") << "      Water" << 1 << true;
        QTest::newRow("text field") << "Capital" << 1 << false;
        QTest::newRow("group row") << "Area" << 1 << false;
        QTest::newRow("picture tab") << "" << 2 << false;
    }

    // One run per data row: a number row, a text row, a group row and the picture tab, each
    // checked for whether Rank is enabled.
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
            // Headers count from 0 and selectedIndex counts from 1, so header tab-1 selects tab.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
            QCOMPARE(w.TabStrip1->selectedIndex(), tab);
        } else {
            clickRow(w, rowText);
        }
        // Alt+V opens the View menu.
        QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
        auto *view = w.findChild<QMenu *>("mnuView");
        QTRY_VERIFY(view->isVisible());
        // Rank follows the selection, while Compare is expected to be enabled in all four cases.
        QCOMPARE(w.findChild<QAction *>("mnuViewRank")->isEnabled(), enabled);
        QVERIFY(w.findChild<QAction *>("mnuViewCompare")->isEnabled());
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());

        // The key does nothing where the entry is off.
        QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
        // A rank window exists after Ctrl+R exactly when the entry was enabled.
        QCOMPARE(w.findChild<frmRank *>("frmRank") != nullptr, enabled);
        QVERIFY(f.messages.shown.isEmpty());
    }

    void rankLeavesTheWorldAndOceansUnranked()
    {
        MainWindowFixture f;
        // Data with a dependency, the World and an ocean among the countries.
        setUpWithKinds(f);
        frmMain &w = startShown(f);
        auto *window = openRank(w, "      Land");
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
        // Closing and then delivering pending deferred deletions removes a window scheduled for
        // deletion on close, so the next openRank does not find it.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A value below the column's resolution ranks above zero, below the rest.
        window = openRank(w, "Income");
        QVERIFY(window);
        QStringList income;
        for (int i = 0; i < window->model().rowCount(); ++i)
            income.append(window->model().line(i));
        // Only the six ranked rows are compared. Burma's tiny figure shows as "<0.01", which sets
        // it apart from Saint Lucia's 0.00 one rank below.
        QCOMPARE(income.mid(0, 6),
                 QStringList({"1\tRussia\t$5.00 million", "2\tUnited States\t$3.00 million",
                              "3\tEstonia\t$2.00 million", "4\tGreenland (dependency)\t$1.00 million",
                              "5\tBurma\t$<0.01 million", "6\tSaint Lucia\t$0.00 million"}));
        QVERIFY(f.messages.shown.isEmpty());
    }
};

// Generates main() and runs the private slots in declaration order.
QTEST_MAIN(RankWindowTest)
#include "RankWindowTest.moc"
