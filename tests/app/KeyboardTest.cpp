/*
 * Drives the main window and its Rank, Compare and Find windows by keyboard, and checks that each
 * key does what the matching click does. Return or keypad Enter on a row opens the same detail
 * window as a double-click. Ctrl+Tab, Ctrl+Shift+Tab and Ctrl+PgDn or Ctrl+PgUp move to the next
 * or previous tab, wrapping round, and build the same page a click builds. Esc closes each tool
 * window. Most cases start from writeFolder's three countries and watch modal windows through the
 * fixture's onShow hook, which recordDetails and compareWithChad replace, so whichever of them is
 * called last decides what happens when a modal window opens.
 */
#include "dialogs/frmCompare.h"
#include "dialogs/frmRank.h"
#include "support/MainWindowClicks.h"
#include "support/MainWindowFixture.h"
#include "support/RankOpening.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"
#include "toolkit/WholeTextEdit.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Only Belgium has a picname. Chad has by far the largest Land, so it ranks first, and the doubled
// quote in its capital must reach the detail text as N'Djamena.
const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Land DOUBLE, Motto TEXT);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', '', 'Vienna', 82445, 'Unity');
insert into tbl_Country values (2, 'Belgium', 'Kingdom of Belgium', 'be.png', 'Brussels', 30528, 'Strength');
insert into tbl_Country values (3, 'Chad', 'Republic of Chad', '', 'N''Djamena', 1259200, 'Work');
)";

// Three tabs: a list with a group, a second list, and the picture tab;
// Belgium has a flag.
bool writeFolder(MainWindowFixture &f)
{
    // The yellow picture is saved as be.png, so only Belgium has a flag file; Austria and Chad
    // have none.
    QImage yellow(30, 20, QImage::Format_RGB32);
    yellow.fill(Qt::yellow);
    // The three steps run in order, and && skips the rest once one fails. The result is three
    // tabs, Overview, People and Flag, numbered 1 to 3 by clickTab, with Land as a sub-field under
    // the Area group.
    return f.writeTemplate({"!Overview", "", "Capital|0|city|", "~Area", "Land|0|sq km|", "", "!People", "",
                            "Motto|0||", "!Flag"})
            && f.execSql(Countries) && yellow.save(f.path("be.png"));
}

// Writes each row of the info list as name=value from its first two columns, so that a page built
// by a key and one built by a click compare as plain string lists.
QStringList pageRows(const frmMain &w)
{
    QStringList rows;
    for (int i = 0; i < w.lvwInfo->topLevelItemCount(); ++i)
        rows.append(w.lvwInfo->topLevelItem(i)->text(0) + '=' + w.lvwInfo->topLevelItem(i)->text(1));
    return rows;
}

// Keys are sent to the widget the application really focused, so a wrong focus order shows up in
// the checks that follow.
QWidget *focused()
{
    return QApplication::focusWidget();
}

// The caption and text of each detail window shown.
struct Detail
{
    QString caption;
    QString text;
    bool operator==(const Detail &) const = default;
};

// Lets QCOMPARE print a mismatched Detail as caption | text; QTest::toString returns a new string
// that the test framework frees.
char *toString(const Detail &detail)
{
    return QTest::toString(detail.caption + " | " + detail.text);
}

// Replaces the onShow hook so that each modal window shown appends its title and the whole text of
// its Text1 box. A window without Text1 is recorded with a placeholder text instead of failing.
// details is captured by reference, so it must outlive the windows the test opens.
void recordDetails(MainWindowFixture &f, QList<Detail> &details)
{
    f.modal.onShow = [&details](QWidget &window) {
        auto *text = window.findChild<WholeTextEdit *>("Text1");
        details.append({window.windowTitle(), text ? text->wholeText() : QStringLiteral("<no text box>")});
    };
}

// View > Compare With by its key, Chad picked in the Find box; the window
// once shown and active.
frmCompare *compareWithChad(MainWindowFixture &f, frmMain &w)
{
    // As soon as the modal Find box shows, the hook types chad and presses Return, which picks
    // Chad to compare with.
    f.modal.onShow = [](QWidget &box) {
        QTest::keyClicks(box.findChild<QLineEdit *>("txtFind"), "chad");
        QTest::keyClick(box.findChild<QLineEdit *>("txtFind"), Qt::Key_Return);
    };
    // Ctrl+M is sent to the tree; afterwards Compare is looked up by object name among the main
    // window's children.
    QTest::keyClick(w.tvwCountry, Qt::Key_M, Qt::ControlModifier);
    auto *compare = w.findChild<frmCompare *>("frmCompare");
    // Returning nullptr on any failure lets the caller's QVERIFY report it rather than crash on a
    // missing window.
    if (!compare || !QTest::qWaitForWindowExposed(compare))
        return nullptr;
    // Activation is asked for and then waited for, because the window system grants it later.
    compare->activateWindow();
    if (!QTest::qWaitFor([compare] { return QApplication::activeWindow() == compare; }))
        return nullptr;
    return compare;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void enterOnARowOpensTheDetailWindowAsADoubleClick_data()
    {
        // downs counts Down presses after Home: 0 reaches Capital, 1 the Area group, and 2 its
        // Land sub-field, whose caption keeps six leading spaces.
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain field, Return") << 0 << int(Qt::Key_Return) << "Capital";
        QTest::newRow("sub-field, keypad Enter") << 2 << int(Qt::Key_Enter) << "      Land";
        QTest::newRow("group, Return") << 1 << int(Qt::Key_Return) << "Area";
    }

    void enterOnARowOpensTheDetailWindowAsADoubleClick()
    {
        QFETCH(int, downs);
        QFETCH(int, key);
        QFETCH(QString, caption);
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        QList<Detail> details;
        recordDetails(f, details);

        // Tab from the tree to the tab row and on to the list.
        w.tvwCountry->setFocus(Qt::OtherFocusReason);
        // From the tree, the first Tab lands on the tab row and the second on the info list; the
        // check after them catches a change in focus order.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), w.lvwInfo);
        // Home first puts the selection on row 0, so the number of Down presses picks the row.
        QTest::keyClick(w.lvwInfo, Qt::Key_Home);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(w.lvwInfo, Qt::Key_Down);
        QTest::keyClick(w.lvwInfo, Qt::Key(key));
        QCOMPARE(f.modal.shownNames, QStringList{"frmSupp"});
        QCOMPARE(details.size(), 1);
        QCOMPARE(details.first().caption, caption);

        // A double-click on the same row opens the same window.
        QTreeWidgetItem *row = w.lvwInfo->selectedItems().value(0);
        QVERIFY(row);
        const QPoint centre = w.lvwInfo->visualItemRect(row).center();
        QTest::mouseDClick(w.lvwInfo->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(f.modal.shownNames, QStringList({"frmSupp", "frmSupp"}));
        QCOMPARE(details.value(1), details.first());
        QVERIFY(f.messages.shown.isEmpty());
    }

    void enterOnAnEmptyListOpensNothing()
    {
        MainWindowFixture f;
        // The Overview tab here has no fields, so the list is empty and Return has no row to open.
        QVERIFY(f.writeTemplate({"!Overview", "", "!Flag"}));
        QVERIFY(f.execSql(Countries));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        w.lvwInfo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.lvwInfo, Qt::Key_Return);
        QVERIFY(f.modal.shownNames.isEmpty());
    }

    void keysSelectTheNextOrPreviousTabAndBuildItsPage_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // tab is the index expected after the key, starting from tab 1 of 3: a forward key gives
        // 2, and a backward key wraps round to 3.
        QTest::addColumn<int>("tab");
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        for (const char *focus : {"list", "tab row", "tree"}) {
            QTest::addRow("Ctrl+Tab, %s", focus) << focus << int(Qt::Key_Tab) << ctrl << 2;
            QTest::addRow("Ctrl+Shift+Tab, %s", focus) << focus << int(Qt::Key_Backtab) << ctrlShift << 3;
        }
        // Ctrl+PgDn and Ctrl+PgUp are not tried from the tree, where
        // ctrlPageKeysInTheTreeMoveThroughTheCountries shows they move between countries instead.
        for (const char *focus : {"list", "tab row"}) {
            QTest::addRow("Ctrl+PgDn, %s", focus) << focus << int(Qt::Key_PageDown) << ctrl << 2;
            QTest::addRow("Ctrl+PgUp, %s", focus) << focus << int(Qt::Key_PageUp) << ctrl << 3;
        }
    }

    // From the first tab of Austria's page, the next tab, or the last one
    // for the previous (the row wraps round), built as a click builds it.
    void keysSelectTheNextOrPreviousTabAndBuildItsPage()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, tab);
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        // Belgium is the only country with a flag, so on the picture tab a picture is actually
        // shown.
        clickNode(w, "Belgium");
        // The page a click on that tab builds.
        clickTab(w, tab);
        // The rows, whether the picture shows, and the pixmap cache key from the click are the
        // reference for the page the key builds.
        const QStringList clicked = pageRows(w);
        const bool pictureShown = w.picPicture->isVisible();
        const qint64 picture = w.imgPicture->pixmap().cacheKey();
        // Going back to tab 1 and checking its first row makes sure the key starts from the first
        // tab with Overview built.
        clickTab(w, 1);
        QCOMPARE(pageRows(w).value(0), QStringLiteral("Capital=Brussels city"));

        // focus chooses which widget gets the key: the info list, the country tree, or TabStrip1's
        // tab bar.
        QWidget *target = focus == "list" ? static_cast<QWidget *>(w.lvwInfo)
                : focus == "tree"         ? static_cast<QWidget *>(w.tvwCountry)
                                          : static_cast<QWidget *>(w.TabStrip1->tabBar());
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), target);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.TabStrip1->selectedIndex(), tab);
        QCOMPARE(pageRows(w), clicked);
        QCOMPARE(w.picPicture->isVisible(), pictureShown);
        // Only whether a pixmap is set is compared: picture equal to the cache key of a default
        // QPixmap means the click showed no picture.
        QCOMPARE(w.imgPicture->pixmap().isNull(), picture == QPixmap().cacheKey());
        // The title still names Belgium, so switching tabs did not change the country.
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Belgium]"));
        // The keys stay where they were: on the page, whether it shows the
        // list or the picture, or on the tab row or in the tree.
        QWidget *page = pictureShown ? static_cast<QWidget *>(w.imgPicture) : static_cast<QWidget *>(w.lvwInfo);
        QCOMPARE(focused(), focus == "list" ? page : target);
        QVERIFY(f.messages.shown.isEmpty());
    }

    // In the tree, Ctrl+PgDn and Ctrl+PgUp keep their meaning there: they
    // move through the countries, and the tab stays.
    void ctrlPageKeysInTheTreeMoveThroughTheCountries()
    {
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        clickNode(w, "Austria");
        w.tvwCountry->setFocus(Qt::TabFocusReason);
        // From Austria, Ctrl+PgDn lands on Chad, the last of three, not on Belgium next to it, and
        // Ctrl+PgUp comes back to Austria; tab 1 is checked after each key to show that no tab
        // changed.
        QTest::keyClick(w.tvwCountry, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(w.TabStrip1->selectedIndex(), 1);
        QCOMPARE(w.tvwCountry->currentItem()->text(0), QStringLiteral("Chad"));
        QTest::keyClick(w.tvwCountry, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(w.TabStrip1->selectedIndex(), 1);
        QCOMPARE(w.tvwCountry->currentItem()->text(0), QStringLiteral("Austria"));
    }

    // From the menu, the entries act on what is shown: nothing of the
    // hidden list on the picture tab, nothing of the empty picture elsewhere.
    void viewMenuEntriesActOnWhatIsShown()
    {
        MainWindowFixture f;
        // In this template the Flag tab also carries a Motto row, so the picture tab has a list
        // that is hidden but not empty.
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0|city|", "!Flag", "", "Motto|0||"}));
        QVERIFY(f.execSql(Countries));
        QImage yellow(30, 20, QImage::Format_RGB32);
        yellow.fill(Qt::yellow);
        QVERIFY(yellow.save(f.path("be.png")));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        clickNode(w, "Belgium");
        auto *value = w.findChild<QAction *>("mnuViewValue");
        auto *picture = w.findChild<QAction *>("mnuViewPicture");
        QVERIFY(value && picture);
        // On the Overview tab no picture is shown, so the picture entry opens nothing.
        picture->trigger();
        QVERIFY(f.modal.shownNames.isEmpty());
        clickTab(w, 2);
        QVERIFY(w.lvwInfo->isHidden());
        QCOMPARE(w.lvwInfo->topLevelItemCount(), 1);
        // The hidden list's only row is made current, yet the value entry must still open nothing.
        w.lvwInfo->setCurrentItem(w.lvwInfo->topLevelItem(0));
        value->trigger();
        QVERIFY(f.modal.shownNames.isEmpty());
        // With Belgium's flag shown, the picture entry opens frmFullPic.
        picture->trigger();
        QCOMPARE(f.modal.shownNames, QStringList{"frmFullPic"});
    }

    void tabKeysAreInTheViewMenu()
    {
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        auto *next = w.findChild<QAction *>("mnuViewNextTab");
        auto *previous = w.findChild<QAction *>("mnuViewPreviousTab");
        QVERIFY(next && previous);
        QCOMPARE(next->shortcuts().value(0), QKeySequence(Qt::CTRL | Qt::Key_Tab));
        QCOMPARE(previous->shortcuts().value(0), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab));
        auto *value = w.findChild<QAction *>("mnuViewValue");
        auto *picture = w.findChild<QAction *>("mnuViewPicture");
        QVERIFY(value && picture);
        // Value and picture share Return, so which of them acts has to depend on what is shown.
        QCOMPARE(value->shortcut(), QKeySequence(Qt::Key_Return));
        QCOMPARE(picture->shortcut(), QKeySequence(Qt::Key_Return));
    }

    void tabReachesThePictureAndEnterOpensIt_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("opened");
        // name is the picture's accessible name; a country without a flag still gets a named
        // picture that Tab reaches, but Return opens nothing.
        QTest::newRow("with a flag") << "Belgium"
                                     << "Flag of Belgium" << QStringList{"frmFullPic"};
        QTest::newRow("without one") << "Austria"
                                     << "No flag for Austria" << QStringList{};
    }

    void tabReachesThePictureAndEnterOpensIt()
    {
        QFETCH(QString, country);
        QFETCH(QString, name);
        QFETCH(QStringList, opened);
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        clickNode(w, country);
        clickTab(w, 3);
        QVERIFY(w.picPicture->isVisible());
        QCOMPARE(w.imgPicture->accessibleName(), name);

        w.tvwCountry->setFocus(Qt::OtherFocusReason);
        // On the picture tab the order runs tree, tab row, then the picture itself in place of the
        // hidden list.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), w.TabStrip1->tabBar());
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), w.imgPicture);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(f.modal.shownNames, opened);
        if (!opened.isEmpty())
            QCOMPARE(f.modal.shownTitles, QStringList{country});
        // Back with Shift+Tab to the tab row.
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), w.TabStrip1->tabBar());
        QVERIFY(f.messages.shown.isEmpty());
    }

    // In the Rank window Enter opens the current country's page, as a double-click does.
    void enterInRankOpensTheCountry_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Return") << "return";
        QTest::newRow("keypad Enter") << "enter";
        QTest::newRow("double-click") << "double-click";
    }
    void enterInRankOpensTheCountry()
    {
        QFETCH(QString, how);
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        // openRankByKeys with 3 opens Rank on the Land row, as in the Esc test; the QPointer
        // becomes null if the window is deleted.
        QPointer<frmRank> rank = openRankByKeys(w, 3);
        QVERIFY(rank);
        QVERIFY(QTest::qWaitForWindowExposed(rank));
        rank->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), rank.data());
        QTreeView *list = rank->view();
        list->setFocus(Qt::TabFocusReason);
        // Austria is current (the main window's country); Chad ranks first by land.
        QCOMPARE(list->currentIndex().siblingAtColumn(1).data().toString(), QStringLiteral("Austria"));
        // Home makes Chad current, the first row by land; column 1 holds the country name.
        QTest::keyClick(list, Qt::Key_Home);
        const QModelIndex chad = list->currentIndex().siblingAtColumn(1);
        QCOMPARE(chad.data().toString(), QStringLiteral("Chad"));
        // The single click first makes Chad current, so the double-click starts from the same row
        // that the keys act on.
        if (how == "double-click") {
            const QPoint at = list->visualRect(chad).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(list, how == "return" ? Qt::Key_Return : Qt::Key_Enter);
        }
        // Whichever way is used, the main window's tree moves to Chad and its title names it.
        QCOMPARE(w.tvwCountry->currentItem()->text(0), QStringLiteral("Chad"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [Chad]"));
        QVERIFY(f.messages.shown.isEmpty());
    }

    // Compare's own tabs follow the main window's keys from anywhere in the
    // window, its list included, wrapping round.
    void keysSelectTheNextOrPreviousTabInCompare_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "People";
        QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << "People";
        // Going back from Overview wraps round to Economy, not Flag, so Compare's tabs leave out
        // the picture tab of the four in the template.
        QTest::newRow("Ctrl+Shift+Tab")
                << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << "Economy";
        QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << "Economy";
    }
    void keysSelectTheNextOrPreviousTabInCompare()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, caption);
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0|city|", "!People", "", "Motto|0||", "!Economy", "",
                                 "Land|0|sq km|", "!Flag"})
                && f.execSql(Countries));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        QPointer<frmCompare> compare = compareWithChad(f, w);
        QVERIFY(compare);
        // The key is sent to the list rather than to the tab bar, to show that the tab keys work
        // anywhere in Compare.
        compare->lvwCompare->setFocus(Qt::TabFocusReason);
        QCOMPARE(compare->tabCompare->tabText(compare->tabCompare->currentIndex()), QStringLiteral("Overview"));
        QTest::keyClick(compare->lvwCompare, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(compare->tabCompare->tabText(compare->tabCompare->currentIndex()), caption);
        // The list shows that tab's rows.
        QCOMPARE(compare->lvwCompare->topLevelItem(0)->text(0).trimmed(),
                 caption == "People" ? QStringLiteral("Motto") : QStringLiteral("Land"));
    }

    // In Compare, Enter and a double-click open a row's whole value.
    void enterInCompareOpensTheWholeValue()
    {
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        QPointer<frmCompare> compare = compareWithChad(f, w);
        QVERIFY(compare);
        QList<Detail> details;
        // recordDetails must come after compareWithChad: set earlier, its hook would be replaced
        // by the Find hook, and no detail would be recorded.
        recordDetails(f, details);
        QTreeWidget *list = compare->lvwCompare;
        list->setFocus(Qt::TabFocusReason);
        // Row 0 is Capital; Return on it opens the value for both countries, titled with the field
        // name alone.
        list->setCurrentItem(list->topLevelItem(0), 0);
        QTest::keyClick(list, Qt::Key_Return);
        const QRect chad = list->visualItemRect(list->topLevelItem(0));
        // Column 2 is Chad's: a click 10 pixels into it, then a double-click, opens only Chad's
        // value, titled Capital - Chad.
        const QPoint at(list->columnViewportPosition(2) + 10, chad.center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // Each value carries its unit, as in Vienna city, and the text for both countries has a
        // blank line between them.
        QCOMPARE(details,
                 (QList<Detail>{{"Capital", "Austria: Vienna city\n\nChad: N'Djamena city"},
                                {"Capital - Chad", "N'Djamena city"}}));
    }

    void escClosesEachToolWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("rank") << "frmRank";
        QTest::newRow("compare") << "frmCompare";
        QTest::newRow("find") << "frmFind";
    }

    void escClosesEachToolWindow()
    {
        QFETCH(QString, window);
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        QPointer<QWidget> tool;
        if (window == "frmRank") {
            // Rank by the Land row.
            tool = openRankByKeys(w, 3);
        } else if (window == "frmCompare") {
            // The same Find hook as compareWithChad, but here the QTRY checks below do the
            // waiting.
            f.modal.onShow = [](QWidget &box) {
                QTest::keyClicks(box.findChild<QLineEdit *>("txtFind"), "chad");
                QTest::keyClick(box.findChild<QLineEdit *>("txtFind"), Qt::Key_Return);
            };
            QTest::keyClick(w.tvwCountry, Qt::Key_M, Qt::ControlModifier);
            tool = w.findChild<frmCompare *>("frmCompare");
        } else {
            bool closed = false;
            // Find is modal, so Esc has to be pressed inside the hook while the box is up; closed
            // records whether the box hid and ended with Rejected.
            f.modal.onShow = [&closed](QWidget &box) {
                box.show();
                QTest::keyClick(box.findChild<QListView *>("lstFind"), Qt::Key_Escape);
                closed = !box.isVisible() && qobject_cast<QDialog *>(&box)->result() == QDialog::Rejected;
            };
            QTest::keyClick(w.tvwCountry, Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(f.modal.shownNames, QStringList{"frmFind"});
            QVERIFY(closed);
            return;
        }
        QVERIFY(tool);
        tool->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), tool.data());
        // Esc goes to whatever has focus inside the tool, or to the tool itself if nothing there
        // has focus.
        QWidget *inside = tool->focusWidget() ? tool->focusWidget() : tool.data();
        QTest::keyClick(inside, Qt::Key_Escape);
        // If the window is deleted, the QPointer becomes null, so a tool that is deleted and one
        // that is only hidden both pass.
        QTRY_VERIFY(!tool || !tool->isVisible());
        // Esc closes only the tool; the main window stays visible.
        QVERIFY(w.isVisible());
        QVERIFY(f.messages.shown.isEmpty());
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
