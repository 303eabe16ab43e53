/*
 * Checks what a screen reader gets from the main window and its tool windows, using QAccessible
 * interfaces and, for focus frames, grabbed pixels. Each test writes the same small folder with
 * writeFolder: a three-section template, two countries and one flag picture. It then starts the
 * main window through MainWindowFixture and drives it with clicks, keys or accessible actions. The
 * helpers tabRow, rowTexts and readCell turn the tab row, the info list and any list cell into
 * values that QCOMPARE can check. Modal boxes go through the fixture's modal presenter, whose
 * onShow callback carries out the test's steps on the box.
 */
#include "support/MainWindowFixture.h"
#include "support/RankOpening.h"
#include "toolkit/ShownText.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// 4 + 150 × 5 + 10 = 764 characters, far wider than a list cell, so the shown text is cut with an
// ellipsis while a reader must still get the whole motto.
const QString LongMotto = "The " + QString("very ").repeated(150) + "long motto";

bool writeFolder(MainWindowFixture &f)
{
    // A 30 × 20 solid red image saved as at.png, the picture named in Austria's row; Chad's
    // picname is empty, so only Austria has a flag.
    QImage red(30, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    // %1 takes the long motto; the doubled quote in N''Djamena is SQL's escape for one apostrophe.
    const QString countries = QStringLiteral(R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Land DOUBLE, Motto TEXT);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', 'at.png', 'Vienna', 82445, '%1');
insert into tbl_Country values (2, 'Chad', 'Republic of Chad', '', 'N''Djamena', 1259200, 'Unity');
)")
                                      .arg(LongMotto);
    // The template's three sections, Overview, People and Flag, become the three tabs; && stops at
    // the first step that fails, so the caller's QVERIFY reports it.
    return f.writeTemplate({"!Overview", "", "Capital|0||", "~Area", "Land|0|sq km|", "", "!People", "",
                            "Motto|0||", "!Flag"})
            && f.execSql(countries) && red.save(f.path("at.png"));
}

QAccessibleInterface *tabRow(frmMain &w)
{
    // The accessible interface of TabStrip1's header row, which the tab tests read as a page tab
    // list.
    return QAccessible::queryAccessibleInterface(w.TabStrip1->tabBar());
}

QStringList rowTexts(const QTreeWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        result << list->topLevelItem(i)->text(0) + '=' + list->topLevelItem(i)->text(1);
    return result;
}

// What a screen reader reads for a cell of a list.
QString readCell(QWidget *list, int row, int column)
{
    // Any step may give null; the chain then ends in "<no cell>", which fails the caller's
    // comparison with a readable value instead of dereferencing null.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface *table = view ? view->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // Each tab must be found again by index, by indexOfChild and by the centre of its rect, and
    // indexes 3 and -1, past either end of the three tabs, give null.
    void tabRowIsAPageTabListOfItsTabs()
    {
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        QAccessibleInterface *row = tabRow(w);
        QVERIFY(row);
        QCOMPARE(row->role(), QAccessible::PageTabList);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Topics"));
        QCOMPARE(row->childCount(), 3);
        const QStringList captions{"Overview", "People", "Flag"};
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *tab = row->child(i);
            QVERIFY(tab && tab->isValid());
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), captions[i]);
            QCOMPARE(tab->state().selected, i == 0);
            QVERIFY(tab->state().selectable);
            QCOMPARE(tab->parent(), row);
            QCOMPARE(row->indexOfChild(tab), i);
            // The same interface each time it is asked for.
            QCOMPARE(row->child(i), tab);
            const QRect onScreen = tab->rect();
            QCOMPARE(row->childAt(onScreen.center().x(), onScreen.center().y()), tab);
        }
        QVERIFY(!row->child(3));
        QVERIFY(!row->child(-1));
    }

    void pressingATabSelectsItAsAClickDoes()
    {
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        TabHeaders *bar = w.TabStrip1->tabBar();
        // Clicking People and then Overview records People's rows and shows that they differ from
        // Overview's, so the later equal comparison proves the press really switched pages.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        const QStringList clicked = rowTexts(w.lvwInfo);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QVERIFY(rowTexts(w.lvwInfo) != clicked);

        QSignalSpy chosen(w.TabStrip1, &TabStrip::clicked);
        QAccessibleInterface *people = tabRow(w)->child(1);
        QAccessibleActionInterface *actions = people->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(chosen.size(), 1);
        // selectedIndex counts tabs from 1, so child 1, People, is index 2.
        QCOMPARE(w.TabStrip1->selectedIndex(), 2);
        QCOMPARE(rowTexts(w.lvwInfo), clicked);
        QVERIFY(people->state().selected);
        QVERIFY(!tabRow(w)->child(0)->state().selected);
        // Pressing the selected tab changes nothing, as a click on it.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(chosen.size(), 1);
    }

    void tabsOfARowThatShrankAreInvalid()
    {
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        // The interface is kept across clear(), so the test checks that an interface held by a
        // reader goes invalid when its tab is removed.
        QAccessibleInterface *flag = tabRow(w)->child(2);
        QVERIFY(flag->isValid());
        w.TabStrip1->clear();
        QVERIFY(!flag->isValid());
        QCOMPARE(tabRow(w)->childCount(), 0);
        // Pressing a tab that is gone does nothing.
        flag->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // 0 is no tab at all, since the strip counts its tabs from 1.
        QCOMPARE(w.TabStrip1->selectedIndex(), 0);
    }

    void cellsAreReadWholeAndWithoutIndent()
    {
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        QTreeWidget *list = w.lvwInfo;
        // The row keeps its indent; the reader does not read it.
        QCOMPARE(list->topLevelItem(2)->text(0), QStringLiteral("      Land"));
        QCOMPARE(readCell(list, 2, 0), QStringLiteral("Land"));
        QCOMPARE(readCell(list, 0, 0), QStringLiteral("Capital"));
        // Austria is shown at start, and its Land of 82445 is read in the list's formatted form
        // with the template's unit.
        QCOMPARE(readCell(list, 2, 1), QStringLiteral("82,445 sq km"));

        TabHeaders *bar = w.TabStrip1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        // The list lays out its new rows when it next gets to it.
        QApplication::processEvents();
        QTreeWidgetItem *motto = list->topLevelItem(0);
        // The shown text is shorter than the 764-character motto and holds ShownText's ellipsis,
        // yet the reader gets the whole motto; trimmed allows for blanks around it.
        QVERIFY(motto->text(1).size() < LongMotto.size());
        QVERIFY(motto->text(1).contains(QChar(ShownText::Ellipsis)));
        QCOMPARE(readCell(list, 0, 1).trimmed(), LongMotto);

        // Rewritten with a short text, the cell is read as shown again.
        ShownText::setCellText(*motto, 1, QStringLiteral("Unity"));
        QCOMPARE(readCell(list, 0, 1), QStringLiteral("Unity"));
        // Leading blanks written through setCellText are dropped for the reader, and a name
        // without them reads the same.
        ShownText::setCellText(*motto, 0, QStringLiteral("  Motto"));
        QCOMPARE(readCell(list, 0, 0), QStringLiteral("Motto"));
        ShownText::setCellText(*motto, 0, QStringLiteral("Motto"));
        QCOMPARE(readCell(list, 0, 0), QStringLiteral("Motto"));
    }

    void rankingIsReadWhole()
    {
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        // 800 characters; the test expects the rank list to show this name cut but to read it
        // whole.
        const QString longName = QString("Long").repeated(200);
        QVERIFY(f.execSql(
                QStringLiteral("insert into tbl_Country values (3, '%1', '', '', '', 5, '');").arg(longName)));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        // Rank by the Land row.
        QWidget *rank = openRank(w, w.lvwInfo->topLevelItem(2));
        QVERIFY(rank);
        auto *view = rank->findChild<QAbstractItemView *>("lvwRank");
        QVERIFY(view);
        // Lets the rank window lay out its rows before its cells are read.
        QApplication::processEvents();
        QStringList read;
        // Column 1 holds the country names: reading must give the full 800-character name, while
        // the display text of at least one row carries the ellipsis.
        for (int row = 0; row < view->model()->rowCount(); ++row)
            read.append(readCell(view, row, 1));
        QVERIFY2(read.contains(longName), qPrintable(read.join(", ").left(200)));
        bool cut = false;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            cut = cut || view->model()->index(row, 1).data().toString().contains(QChar(ShownText::Ellipsis));
        QVERIFY(cut);
    }

    // The windows that open beside the main window are read as windows
    // with their titles, each opened by its key; every button has a name.
    void toolWindowsAreWindowsWithTitles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        QTest::newRow("rank") << "frmRank" << int(QAccessible::Window);
        QTest::newRow("compare") << "frmCompare" << int(QAccessible::Window);
        QTest::newRow("map") << "frmMap" << int(QAccessible::Window);
        // Find is a modal box, so it is expected as a Dialog; the other three are read as plain
        // windows.
        QTest::newRow("find") << "frmFind" << int(QAccessible::Dialog);
    }
    void toolWindowsAreWindowsWithTitles()
    {
        QFETCH(QString, window);
        QFETCH(int, role);
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        QWidget *tool = nullptr;
        QStringList unnamed;
        const auto unnamedButtons = [&unnamed](QWidget &top) {
            for (QAbstractButton *button : top.findChildren<QAbstractButton *>()) {
                QAccessibleInterface *read = QAccessible::queryAccessibleInterface(button);
                // A button counts as unnamed when it has no accessible interface or its name is
                // blank; objectName/className identifies it in the failure message.
                if (!read || read->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed.append(button->objectName() + '/' + button->metaObject()->className());
            }
        };
        QAccessible::Role read = QAccessible::NoRole;
        QString name;
        // The find box is modal, so everything about it happens inside onShow while Ctrl+F is
        // handled; Escape closes it so that the key press returns.
        if (window == "frmFind") {
            f.modal.onShow = [&](QWidget &box) {
                QTest::keyClicks(box.findChild<QLineEdit *>("txtFind"), "cha");
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&box);
                read = face ? face->role() : QAccessible::NoRole;
                name = face ? face->text(QAccessible::Name) : QString();
                unnamedButtons(box);
                QTest::keyClick(&box, Qt::Key_Escape);
            };
            QTest::keyClick(w.tvwCountry, Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(name, QStringLiteral("Find"));
        } else {
            if (window == "frmRank") {
                openRank(w, w.lvwInfo->topLevelItem(2));
            } else if (window == "frmCompare") {
                // Compare first shows a modal box; its find field gets chad and Return before
                // frmCompare is looked for.
                f.modal.onShow = [](QWidget &box) {
                    QTest::keyClicks(box.findChild<QLineEdit *>("txtFind"), "chad");
                    QTest::keyClick(box.findChild<QLineEdit *>("txtFind"), Qt::Key_Return);
                };
                QTest::keyClick(w.tvwCountry, Qt::Key_M, Qt::ControlModifier);
            } else {
                QTest::keyClick(w.tvwCountry, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
            }
            tool = w.findChild<QWidget *>(window);
            QVERIFY(tool && tool->isWindow());
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(tool);
            QVERIFY(face);
            read = face->role();
            name = face->text(QAccessible::Name);
            QCOMPARE(name, tool->windowTitle());
            QVERIFY(!name.isEmpty());
            unnamedButtons(*tool);
        }
        QCOMPARE(int(read), role);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    void treeHeaderIsNamed()
    {
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        // The tree shows no header, yet a reader still gets a column header named Countries as its
        // first child.
        QVERIFY(w.tvwCountry->isHeaderHidden());
        QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(w.tvwCountry);
        QVERIFY(tree && tree->childCount() > 0);
        QAccessibleInterface *header = tree->child(0);
        QCOMPARE(header->role(), QAccessible::ColumnHeader);
        QCOMPARE(header->text(QAccessible::Name), QStringLiteral("Countries"));
    }

    void pictureIsNamedAfterItsCountry_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("name");
        QTest::newRow("with a flag") << "Austria"
                                     << "Flag of Austria";
        QTest::newRow("without one") << "Chad"
                                     << "No flag for Chad";
    }

    void pictureIsNamedAfterItsCountry()
    {
        QFETCH(QString, country);
        QFETCH(QString, name);
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        TabHeaders *bar = w.TabStrip1->tabBar();
        // Tab index 2 is Flag, where the picture is shown; clicking the country's row in the tree
        // loads its picture.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QTreeWidgetItem *node = w.tvwCountry->findItems(country, Qt::MatchExactly).value(0);
        QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {},
                          w.tvwCountry->visualItemRect(node).center());
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(w.imgPicture);
        QCOMPARE(picture->text(QAccessible::Name), name);
        QVERIFY(picture->state().focusable);
    }

    // With the focus, the tab row's current tab, the list and the picture
    // wear a frame in the highlight colour; without it, they do not.
    void focusFramesShow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("tab row") << "tab row";
        QTest::newRow("list") << "list";
        QTest::newRow("picture") << "picture";
    }

    void focusFramesShow()
    {
        QFETCH(QString, control);
        MainWindowFixture f;
        QVERIFY(writeFolder(f));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        TabHeaders *bar = w.TabStrip1->tabBar();
        // The picture belongs to the Flag tab, index 2, so that page is opened first.
        if (control == "picture")
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QWidget *widget = control == "tab row" ? static_cast<QWidget *>(bar)
                : control == "list"            ? static_cast<QWidget *>(w.lvwInfo)
                                               : static_cast<QWidget *>(w.imgPicture);
        // A point on the frame's left edge, halfway down.
        const QRect framed = control == "tab row" ? bar->tabRect(0)
                : control == "list"               ? w.lvwInfo->viewport()->geometry()
                                                  : w.imgPicture->rect();
        // For the tab row this is the first tab's left edge, for the list the viewport's left edge
        // within the list, for the picture its own left edge.
        const QPoint edge(framed.left(), framed.center().y());
        const QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);

        // Focus goes to the country tree first, so the unfocused image is grabbed before the
        // focused one and both are compared at the same pixel.
        w.tvwCountry->setFocus(Qt::TabFocusReason);
        QVERIFY(!widget->hasFocus());
        QVERIFY(widget->grab().toImage().pixelColor(edge) != highlight);
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        QCOMPARE(widget->grab().toImage().pixelColor(edge), highlight);
    }
};

// QTEST_MAIN makes the QApplication that the widgets and accessible interfaces need.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
