#include "dialogs/frmCompare.h"
#include "support/CompareOpening.h"
#include "support/MainWindowFixture.h"
#include "support/ToolWindowsFixture.h"
#include "toolkit/ClosableHeader.h"
#include "toolkit/TabStrip.h"

#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

using namespace ToolWindows;

// View > Compare With: pages side by side, countries added and removed.
class CompareWindowTest : public QObject
{
    Q_OBJECT

private:
    // Ctrl+M, "cote" typed in the Find box and Enter: Austria beside Cote d'Ivoire.
    static frmCompare *compareWithCote(MainWindowFixture &f, frmMain &w)
    {
        auto *window = openCompare(w, f.modal, "cote");
        if (window && !QTest::qWaitForWindowActive(window))
            qWarning("the Compare window is not active");
        return window;
    }

private slots:
    void initTestCase() { useEnglish(); }

    void compareSetsTwoPagesSideBySide()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0||", "~Area", "Land|1|sq km|", "Water|0|sq km|", "",
                                 "!Economy", "", "Income|2|million|", "!Flag"}));
        QVERIFY(f.execSql(Countries));
        frmMain &w = startShown(f);
        TabHeaders *bar = w.TabStrip1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        f.modal.onShow = [](QWidget &box) {
            auto *text = box.findChild<QLineEdit *>("txtFind");
            // A letter with an accent, as a keyboard layout that has it types it.
            QTest::keyClick(text, Qt::Key_C);
            QTest::sendKeyEvent(QTest::Click, text, Qt::Key_Ocircumflex, QStringLiteral("\u00f4"), {});
            QTest::keyClicks(text, "te");
            QTest::keyClick(text, Qt::Key_Return);
        };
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
            QTest::mouseClick(window->tabCompare, Qt::LeftButton, {},
                              window->tabCompare->tabRect(tab - 1).center());
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
            QStringList compared;
            for (int i = 0; i < window->lvwCompare->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = window->lvwCompare->topLevelItem(i);
                // The marks of the larger and the smaller value aside.
                compared.append(QString(item->text(0) + '|' + item->text(1) + '|' + item->text(2))
                                        .remove(" (largest)")
                                        .remove(" (smallest)")
                                        .remove(QRegularExpression(" \\([^()]*(million|billion)[^()]*\\)")));
            }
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
        frmCompare *window = openCompare(w, f.modal, "chad");
        QVERIFY(window);
        QCOMPARE(window->names(), QStringList({"Austria", "Chad"}));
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
        frmCompare *window = compareWithCote(f, w);
        QVERIFY(window);
        // The line under the list says what each name did, in plain English.
        auto *lblSaid = window->findChild<QLabel *>("lblSaid");
        QVERIFY(lblSaid);
        QStringList saids;
        for (const QString &name : typed) {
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
        const int largest = int(columns.indexOf(largestLand));
        QVERIFY(land->text(largest).endsWith(" (largest)"));
        QVERIFY(land->data(largest, Qt::AccessibleTextRole).toString().endsWith(" (largest)"));
        int marked = 0;
        for (int c = 1; c < columns.size(); ++c)
            marked += land->text(c).contains(" (largest)") + land->text(c).contains(" (smallest)");
        QCOMPARE(marked, 2);

        // Delete removes the current cell's country; two always stay.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(land).topLeft()
                                  + QPoint(list->header()->sectionViewportPosition(2) + 5,
                                           list->visualItemRect(land).height() / 2));
        QCOMPARE(list->currentColumn(), 2);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(window->names(), columns.mid(1).filter(QRegularExpression("^(?!Cote)")));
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
        const QStringList three = window->names();
        QCOMPARE(three.size(), 3);
        // The list lays itself out again, as between a person's actions.
        QCoreApplication::processEvents();

        // The button is what lies at the end of the section's visible part
        // (the last one runs past the window's edge), named for its country.
        const auto buttonAt = [window](int section) {
            ClosableHeader *header = window->hdrCompare;
            const int end = std::min(header->viewport()->width(),
                                     header->sectionViewportPosition(section) + header->sectionSize(section));
            const QPoint at(end - 8, header->viewport()->height() / 2);
            return qobject_cast<QToolButton *>(window->childAt(header->viewport()->mapTo(window, at)));
        };
        if (scrolled) {
            // Clicks on the scroll bar's trough, near its right end, page to the right.
            QScrollBar *across = window->lvwCompare->horizontalScrollBar();
            QVERIFY(across->isVisible());
            for (int page = 0; page < 20 && across->value() < across->maximum(); ++page)
                QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - 30, across->height() / 2));
            QCOMPARE(across->value(), across->maximum());
        }
        QToolButton *button = buttonAt(column);
        QVERIFY(button);
        QCOMPARE(button->accessibleName(), "Remove " + three.at(column - 1));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window->names(), left);
        QCOMPARE(window->lvwCompare->columnCount(), 3);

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
        QHelpEvent hover(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list->viewport(), &hover);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
        QToolTip::hideText();
    }

    void compareNeedsATabWithRows()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Flag", "", "Capital|0||"}));
        QVERIFY(f.execSql(Countries));
        frmMain &w = startShown(f);
        QTest::keyClick(w.tvwCountry, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(f.modal.shownNames.isEmpty());
        QVERIFY(!w.findChild<frmCompare *>("frmCompare"));
    }
};

QTEST_MAIN(CompareWindowTest)
#include "CompareWindowTest.moc"
