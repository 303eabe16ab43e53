/*
 * Drives the Find box end to end through the main window: each test builds a fixture database,
 * starts the window, presses Ctrl+F and scripts the modal box from the fixture's onShow callback.
 * The callback runs while the box is up, so it types, reads the filtered list and closes the box;
 * the test then checks the tree, the window title and the page. Results are captured in locals
 * shared by reference with the callback, because they can only be read after the key click that
 * opened the box returns. Data-driven rows cover how a country is picked, which names match and
 * the order of the list.
 */
#include "support/MainWindowFixture.h"
#include "support/ToolWindowsFixture.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTreeWidget>

using namespace ToolWindows;

// Edit > Find: a country picked by any of its names, the likeliest first.
class FindTest : public QObject
{
    Q_OBJECT

private:
    // Names as the Factbook gives them, where several countries share the words typed.
    static void setUpSharedNames(MainWindowFixture &f)
    {
        // The template has to be written before the database rows are added; a failing write stops
        // the test here.
        QVERIFY(f.writeTemplate(Template));
        // EntityKind and the semicolon-separated OtherNames are the inputs for ranking. For
        // example, "uk" matches United Kingdom through its other name UK and Ukraine through the
        // start of its short name.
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

private slots:
    // This runs once before every test function, so the English titles and messages compared below
    // hold for each row.
    void initTestCase() { useEnglish(); }

    // The rows that expect Austria are the ones where the box is cancelled or finds nothing. The
    // test treats Austria as the rejected case and requires that node to stay selected.
    void findPicksTheCountryAndBuildsItsPage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("country");
        // The text is typed in upper case, and Enter has to open the first listed row.
        QTest::newRow("accent and case, Enter") << "COTE D"
                                                << "enter"
                                                << "Cote d'Ivoire";
        // Only the long name, Micronesia's, contains these words, so the long names have to be
        // searched as well.
        QTest::newRow("long name, Enter") << "federated states"
                                          << "enter"
                                          << "Micronesia, Federated States of";
        // Holy See is reached by its long name, although it sits outside the usual country kinds.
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
        // With nothing listed, Enter must close the box as rejected and leave the tree untouched.
        QTest::newRow("no match, Enter") << "atlantis"
                                         << "enter"
                                         << "Austria";
        // Escape rejects the box even though "chad" has a match.
        QTest::newRow("Esc") << "chad"
                             << "escape"
                             << "Austria";
    }

    // Each row gets a fresh fixture, so no selection or list is carried over from an earlier row.
    void findPicksTheCountryAndBuildsItsPage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, country);
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        // This is filled inside the callback and checked after Ctrl+F returns.
        QStringList listed;
        f.modal.onShow = [&](QWidget &box) {
            auto *text = box.findChild<QLineEdit *>("txtFind");
            auto *list = box.findChild<QListView *>("lstFind");
            // QVERIFY here returns only from the lambda, but the failure is still recorded against
            // the test.
            QVERIFY(text && list);
            // The text is typed key by key, so the list is refiltered after each character and
            // read after the last one.
            QTest::keyClicks(text, typed);
            // The list is read before the closing key, while the model still holds the filtered
            // rows.
            for (int i = 0; i < list->model()->rowCount(); ++i)
                listed.append(list->model()->index(i, 0).data().toString());
            if (how == "enter") {
                QTest::keyClick(text, Qt::Key_Return);
            } else if (how == "down") {
                QTest::keyClick(text, Qt::Key_Down);
                QTest::keyClick(text, Qt::Key_Enter);
            } else if (how == "click") {
                // The click lands at the centre of row 1, in viewport coordinates, because the
                // view's items are painted in its viewport.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(list->model()->index(1, 0)).center());
            } else {
                QTest::keyClick(text, Qt::Key_Escape);
            }
            // Only a picked country closes the box with a result.
            QCOMPARE(qobject_cast<QDialog *>(&box)->result(),
                     int(country == "Austria" ? QDialog::Rejected : QDialog::Accepted));
        };
        // Ctrl+F is sent to the tree, so the shortcut has to work from there.
        QTest::keyClick(w.tvwCountry, Qt::Key_F, Qt::ControlModifier);
        // Exactly one modal, the Find box, is shown.
        QCOMPARE(f.modal.shownNames, QStringList{"frmFind"});
        if (typed == "republic of c")
            QCOMPARE(listed, QStringList({"Chad", "Cote d'Ivoire"}));
        if (typed == "atlantis")
            QVERIFY(listed.isEmpty());
        // The picked node has to become both the current item and the only selected item.
        QCOMPARE(w.tvwCountry->currentItem()->text(0), country);
        QCOMPARE(w.tvwCountry->selectedItems(), QList<QTreeWidgetItem *>{node(w, country)});
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [%1]").arg(country));
        // The page is the one a click on the node builds.
        const QStringList found = pageRows(w);
        w.tvwCountry_NodeClick(node(w, country));
        QCOMPARE(found, pageRows(w));
        // No message box may appear on any path, including a cancel or a search with no match.
        QVERIFY(f.messages.shown.isEmpty());
    }

    // The first Find is cancelled before Peru exists. Finding Peru after F5 then shows that the
    // box's list is rebuilt from the reloaded data rather than kept from its first opening.
    void findSeesTheListAfterReload()
    {
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        f.modal.onShow = [](QWidget &box) { QTest::keyClick(&box, Qt::Key_Escape); };
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        // Peru is inserted directly, so only the F5 reload on the next line can bring it into the
        // window.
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

    // The database is deleted after startup, so the failure comes from the Find command itself.
    void findReportsAMissingDatabase()
    {
        MainWindowFixture f;
        setUp(f);
        frmMain &w = startShown(f);
        QVERIFY(QFile::remove(f.path("kartavia.mdb")));
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        // The error is reported under the menu handler's name, and the box is never shown.
        QCOMPARE(f.reportedProcedures(), QStringList{"mnuEditFind_Click"});
        QVERIFY(f.modal.shownNames.isEmpty());
    }

    // An empty message means the not-found label must stay hidden.
    void findByOtherNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("message");
        // An abbreviation listed among a country's other names finds it.
        QTest::newRow("abbreviation") << "usa" << QStringList{"United States"} << QString();
        // A name the country is also known by lists it under its shown name.
        QTest::newRow("local name") << "myanmar" << QStringList{"Burma"} << QString();
        // Where "st" begins a word (St Lucia, United States) before where it is only inside one.
        QTest::newRow("st") << "st" << QStringList{"Saint Lucia", "United States", "Estonia"} << QString();
        // The longer word "saint" drops United States and Estonia, leaving only Saint Lucia.
        QTest::newRow("saint") << "saint" << QStringList{"Saint Lucia"} << QString();
        // A region's name lists its countries.
        QTest::newRow("region") << "europe" << QStringList{"Estonia", "Russia"} << QString();
        // The typed text ends in a space and still has to list the region's countries.
        QTest::newRow("all of a region")
                << "All of North America " << QStringList{"Greenland", "United States"} << QString();
        // The typed text is quoted with curly quotation marks in the message.
        QTest::newRow("nothing found")
                << "atlantis" << QStringList{}
                << QStringLiteral("No country is called \u201catlantis\u201d or has a name containing it.");
    }

    // This uses the fixture with entity kinds and regions, not the shared-names set.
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
        // It stays false if the callback never reaches the label.
        bool saidVisible = false;
        f.modal.onShow = [&](QWidget &box) {
            auto *text = box.findChild<QLineEdit *>("txtFind");
            auto *list = box.findChild<QListView *>("lstFind");
            auto *label = box.findChild<QLabel *>("lblNotFound");
            QVERIFY(text && list && label);
            QTest::keyClicks(text, typed);
            for (int i = 0; i < list->model()->rowCount(); ++i)
                shown.append(list->model()->index(i, 0).data().toString());
            // The label is read after typing, before Return closes the box.
            said = label->text();
            // isVisibleTo checks the label against the box itself, so the result does not depend
            // on the window being on screen.
            saidVisible = label->isVisibleTo(&box);
            QTest::keyClick(text, Qt::Key_Return);
        };
        QTest::keyClick(w.tvwCountry, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(shown, listed);
        QCOMPARE(saidVisible, !message.isEmpty());
        QCOMPARE(said, message);
        // Enter opens the first row only when something is listed.
        if (!listed.isEmpty())
            QCOMPARE(w.tvwCountry->currentItem()->text(0), listed.first());
    }

    // For "united", the names that begin with the text come first by length: United States (13
    // characters), United Kingdom (14), United Arab Emirates (20). Next is sovereign Cameroon,
    // through its other name United Republic of Cameroon, and the dependency comes last. In the
    // "us" row, Russia (6 characters) comes before Belarus (7).
    void findListsTheLikeliestFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        // A whole name first, shown or not; then names that begin with the
        // text, sovereign first, the shortest first; then word starts.
        QTest::newRow("india") << "india" << QStringList{"India", "British Indian Ocean Territory"};
        // Russia is listed once, although both its short and long names begin with the text.
        QTest::newRow("russia") << "Russia" << QStringList{"Russia", "Belarus"};
        // The whole other name UK ranks United Kingdom above Ukraine, whose short name only begins
        // with "uk".
        QTest::newRow("uk") << "uk" << QStringList{"United Kingdom", "Ukraine"};
        // Samoa matches as a whole name, while American Samoa matches only at a word start.
        QTest::newRow("samoa") << "samoa" << QStringList{"Samoa", "American Samoa"};
        // Guinea is the whole name, Guinea-Bissau begins with the text, and Equatorial Guinea only
        // has it at a word start.
        QTest::newRow("guinea") << "GUINEA" << QStringList{"Guinea", "Guinea-Bissau", "Equatorial Guinea"};
        QTest::newRow("united") << "united"
                                << QStringList{"United States", "United Kingdom", "United Arab Emirates",
                                               "Cameroon", "United States Pacific Island Wildlife Refuges"};
        // A two-word other name matched as a whole lists only its country.
        QTest::newRow("other name, whole") << "white russia" << QStringList{"Belarus"};
        // Inside words: the shorter name first.
        QTest::newRow("us") << "us" << QStringList{"United States", "Russia", "Belarus"};
    }

    // The shared-names data holds only the fifteen rows above, so no other country can enter the
    // list.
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
        // The title also shows the opened country, which confirms the page was built and not just
        // that the node was selected.
        QCOMPARE(w.windowTitle(), QStringLiteral("Pellwick Kartavia - [%1]").arg(listed.first()));
    }
};

// QTEST_MAIN creates the widget application that these tests need. The moc include is needed
// because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(FindTest)
#include "FindTest.moc"
