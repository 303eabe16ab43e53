/*
 * Checks that driving the main window over its data folder leaves every file there as it was, on a
 * writable or a read-only folder, also when a database's last change lives only in its write-ahead
 * log, and that an endless list query ends under the wait cursor with one reported error. Each
 * test fills a MainWindowFixture's folder with a template, a database and pictures, takes a
 * FolderSnapshot, drives the window with simulated clicks and keys, then compares a second
 * snapshot with the first. Messages and modal windows pass through the fixture, so the tests read
 * what was reported and which windows showed.
 */
#include "support/FolderSnapshot.h"
#include "support/MainWindowFixture.h"
#include "support/SharedFixtures.h"
#include "support/TestDatabase.h"
#include "toolkit/TabStrip.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Three countries, each taking a different path through the picture tab: Austria gets a real
// picture file, Belgium's file holds text, and Chad's picture name is null. Quotes inside values
// are doubled, as in N''Djamena.
const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT, CountryNameLong TEXT, picname TEXT, Capital TEXT,
    Land DOUBLE, Water DOUBLE);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', 'at.png', 'Vienna', 82445, 1426);
insert into tbl_Country values (2, 'Belgium', 'Kingdom of Belgium', 'be.png', 'Brussels', 30278, 250);
insert into tbl_Country values (3, 'Chad', 'Republic of Chad', null, 'N''Djamena', 1259200, 24800);
)";

const QStringList Template{"!Overview", "", "Capital|0||", "~Area", "Land|0|sq km|", "Water|0|sq km|", "!Flag"};

QTreeWidgetItem *node(frmMain &w, const QString &text)
{
    return w.tvwCountry->findItems(text, Qt::MatchExactly).value(0);
}

// Clicks the centre of the item's rectangle in the tree's viewport, so the item must be laid out
// on screen.
void clickNode(frmMain &w, const QString &text)
{
    QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {},
                      w.tvwCountry->visualItemRect(node(w, text)).center());
}

void clickTab(frmMain &w, int index)
{
    TabHeaders *bar = w.TabStrip1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Makes the files of a database in write-ahead-log mode as a writer that
// was killed leaves them: the last committed change only in the log.
bool leaveKilledWriterFiles(const QString &scratch, const QString &folder)
{
    // TestDatabase::exec returns an error text, empty on success; the table is created and the
    // database switched to WAL mode in one call.
    const QString db = scratch + QStringLiteral("/kartavia.mdb");
    if (!TestDatabase::exec(db, QString::fromLatin1(Countries) + QStringLiteral("pragma journal_mode=wal;"))
                 .isEmpty())
        return false;
    // The writer stays open until the function returns, so the copies below are taken while its
    // update is still only in the log; autocheckpoint 0 keeps SQLite from moving it into the main
    // file.
    TestDatabase::Detail::Connection writer(db);
    if (!writer.exec(QStringLiteral("pragma wal_autocheckpoint = 0; "
                                    "update tbl_Country set Capital = 'Wien' where Id = 1"))
                 .isEmpty())
        return false;
    // The empty suffix copies the main file, then the log and the shared-memory index, each under
    // the same name in the fixture's folder.
    for (const QString suffix : {"", "-wal", "-shm"}) {
        if (!QFile::copy(db + suffix, folder + QStringLiteral("/kartavia.mdb") + suffix))
            return false;
    }
    return true;
}

} // namespace

class SafeFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void endlessListQueryIsStoppedUnderTheHourglass()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate(Template));
        // The view's recursive query has no bound and its where clause passes no row, so reading
        // it never ends on its own.
        QVERIFY(f.execSql(QStringLiteral(
                "create view tbl_Country as with recursive c(n) as (select 1 union all select n + 1 from c) "
                "select n as Id, 'x' as CountryNameShort, 'x' as CountryNameLong from c where n < 0")));
        QList<Qt::CursorShape> cursors;
        // Records the override cursor each time a message is on screen, or the arrow when none is
        // set, so the check below shows the message came while the wait cursor was up.
        f.messages.whileShown = [&] {
            cursors.append(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                          : Qt::ArrowCursor);
        };
        frmMain &w = f.start();
        QCOMPARE(f.reportedProcedures(), QStringList{"LoadCountries"});
        QCOMPARE(f.messages.lastLines().first(), QStringLiteral("Error: 3234"));
        QCOMPARE(cursors, QList<Qt::CursorShape>{Qt::WaitCursor});
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w.tvwCountry->topLevelItemCount(), 0);
    }

    void sessionLeavesTheFolderAsItWas_data()
    {
        QTest::addColumn<bool>("killedWalWriter");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("plain, writable folder") << false << false;
        QTest::newRow("plain, read-only folder") << false << true;
        QTest::newRow("write-ahead log left by a killed writer, writable folder") << true << false;
        QTest::newRow("write-ahead log left by a killed writer, read-only folder") << true << true;
    }

    void sessionLeavesTheFolderAsItWas()
    {
        QFETCH(bool, killedWalWriter);
        QFETCH(bool, readOnly);
        MainWindowFixture f;
        QVERIFY(f.writeTemplate(Template));
        QTemporaryDir scratch;
        if (killedWalWriter)
            QVERIFY(leaveKilledWriterFiles(scratch.path(), f.dir.path()));
        else
            QVERIFY(f.execSql(QString::fromLatin1(Countries)));
        QImage flag(30, 20, QImage::Format_RGB32);
        flag.fill(Qt::red);
        QVERIFY(flag.save(f.path("at.png")));
        QVERIFY(f.writeFile("be.png", "not a picture"));
        QVERIFY(FolderSnapshot::ageFiles(f.dir.path()));
        // Kept to give write permission back before the second snapshot and the folder's removal;
        // the read-only rows leave the owner only read and execute.
        const QFile::Permissions writable = QFile::permissions(f.dir.path());
        if (readOnly)
            QVERIFY(QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const FolderSnapshot before(f.dir.path());

        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The committed change shows, also when it lives only in the log.
        QCOMPARE(w.lvwInfo->topLevelItem(0)->text(1),
                 killedWalWriter ? QStringLiteral("Wien ") : QStringLiteral("Vienna "));
        // Each country is visited on every tab; Belgium's text file is the one picture that fails
        // to load, and Austria, visited last, leaves the page the double-clicks below act on.
        for (const QString country : {"Belgium", "Chad", "Austria"}) {
            clickNode(w, country);
            for (int tab = 0; tab < w.TabStrip1->tabBar()->count(); ++tab)
                clickTab(w, tab);
        }
        // The double-click on the first overview row, the one on the picture of the last tab and
        // Alt+H then A are the steps expected to show the three windows checked below; F5 reloads
        // the list in between.
        clickTab(w, 0);
        const QPoint firstRow = w.lvwInfo->visualItemRect(w.lvwInfo->topLevelItem(0)).center();
        QTest::mouseMove(w.lvwInfo->viewport(), firstRow);
        QTest::mouseDClick(w.lvwInfo->viewport(), Qt::LeftButton, {}, firstRow);
        clickTab(w, w.TabStrip1->tabBar()->count() - 1);
        QTest::mouseMove(w.imgPicture);
        QTest::mouseDClick(w.imgPicture, Qt::LeftButton);
        QTest::keyClick(w.tvwCountry, Qt::Key_F5);
        QTest::keyClick(w.menuBar(), Qt::Key_H, Qt::AltModifier);
        QMenu *help = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(help);
        QTest::keyClick(help, Qt::Key_A);
        w.close();

        if (readOnly)
            QVERIFY(QFile::setPermissions(f.dir.path(), writable));
        // A window shown more than once counts once, in the order each first showed.
        QStringList windows = f.modal.shownNames;
        windows.removeDuplicates();
        QCOMPARE(windows, (QStringList{"frmSupp", "frmFullPic", "frmAbout"}));
        // Only the picture that is no picture was reported, once per visit.
        QCOMPARE(f.reportedProcedures(), QStringList{"LoadCountry"});
        const FolderSnapshot after(f.dir.path());
        QVERIFY2(after == before, qPrintable(after.differenceTo(before)));
    }

    // A Jet file is read by a helper process; the folder stays as it was too.
    void jetFileLeavesTheFolderAsItWas()
    {
        REQUIRE_JET_FIXTURE(QStringLiteral("testV1997.mdb"));
        const QString jet = SharedFixtures::jet(QStringLiteral("testV1997.mdb"));
        MainWindowFixture f;
        QVERIFY(f.writeTemplate(Template));
        QVERIFY(QFile::copy(jet, f.path(QStringLiteral("kartavia.mdb"))));
        QVERIFY(QFile::setPermissions(f.path(QStringLiteral("kartavia.mdb")),
                                      QFile::ReadOwner | QFile::WriteOwner));
        // The snapshot comes after the file's permissions are set, so only what the session itself
        // changes can differ.
        QVERIFY(FolderSnapshot::ageFiles(f.dir.path()));
        const FolderSnapshot before(f.dir.path());

        frmMain &w = f.start();
        QVERIFY(f.showActive());
        // F5 loads the list a second time, which the check below expects reported again.
        QTest::keyClick(w.tvwCountry, Qt::Key_F5);
        w.close();

        // The file has no country table: each list load reports it.
        QCOMPARE(f.reportedProcedures(), (QStringList{"LoadCountries", "LoadCountries"}));
        const FolderSnapshot after(f.dir.path());
        QVERIFY2(after == before, qPrintable(after.differenceTo(before)));
    }
};

QTEST_MAIN(SafeFolderTest)
#include "SafeFolderTest.moc"
