/*
 * Checks that the main window, started on a folder whose kartavia.mdb holds Jet data, whole or
 * damaged, instead of an SQLite database, shows one box from LoadCountries, leaves the country
 * tree empty and the file's bytes as they were, and lists countries after F5 once the file is
 * replaced. Each case first starts an SQLite folder that has no tbl_Country and keeps its box, so
 * that the box for an intact Jet file can be compared with it line by line.
 */
#include "support/MainWindowFixture.h"
#include "support/SharedFixtures.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QTreeWidget>

// The viewer started on a program folder whose kartavia.mdb is a Jet file.
namespace {

// Resolves a fixture name to a path through SharedFixtures; this file only reads from that path.
QString jetFixture(const QString &name)
{
    return SharedFixtures::jet(name);
}

// Returns the whole file, or an empty array if it cannot be opened, so a missing file never equals
// non-empty expected bytes.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both fixtures in a case use this template, so their boxes can differ only by what the database
// file holds.
const QStringList Template{"!Overview", "", "CountryNameLong|0||", "!Flag"};

} // namespace

class JetViewerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test, so the check on testV1997.mdb runs before every row.
    void init() { REQUIRE_JET_FIXTURE(QStringLiteral("testV1997.mdb")); }

    void jetFileWithoutCountryTable_data()
    {
        QTest::addColumn<QString>("fixture");
        // Empty means the fixture file is used as it is; "cut" keeps only its first 3000 bytes;
        // "random" overwrites everything from byte 4096 on.
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<QString>("error");
        QTest::newRow("Jet 3") << "testV1997.mdb" << QByteArray() << "Error: 3078";
        QTest::newRow("Jet 3, memo table") << "test2V1997.mdb" << QByteArray() << "Error: 3078";
        QTest::newRow("Jet 4") << "test2V2000.mdb" << QByteArray() << "Error: 3078";
        QTest::newRow("cut short") << "testV1997.mdb" << QByteArray("cut") << "Error: 3049";
        QTest::newRow("random bytes after the header")
                << "test2V2000.mdb" << QByteArray("random") << "Error: 3049";
    }

    // The error box is the one an SQLite file without the table gives, and
    // the window goes on working: F5 on a repaired file lists the countries.
    void jetFileWithoutCountryTable()
    {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, damage);
        QFETCH(QString, error);

        // This database has a table, but not tbl_Country; the last lines of its box are the
        // reference for intact Jet files.
        MainWindowFixture sqlite;
        QVERIFY(sqlite.writeTemplate(Template));
        QVERIFY(sqlite.execSql("create table Other (Id LONG);"));
        sqlite.start();
        const QStringList sqliteBox = sqlite.messages.lastLines();

        MainWindowFixture f;
        QVERIFY(f.writeTemplate(Template));
        QByteArray bytes = bytesOf(jetFixture(fixture));
        if (damage == "cut") {
            bytes.truncate(3000);
        } else if (damage == "random") {
            // The fixed seed gives the same noise on every run, so a failing row can be repeated
            // exactly.
            QRandomGenerator generator(12);
            for (qsizetype i = 4096; i < bytes.size(); ++i)
                bytes[i] = char(generator.bounded(256));
        }
        QVERIFY(f.writeFile(QStringLiteral("kartavia.mdb"), bytes));
        frmMain &w = f.start();

        QCOMPARE(f.reportedProcedures(), QStringList{"LoadCountries"});
        const QStringList box = f.messages.lastLines();
        QCOMPARE(box.first(), error);
        // Damaged files give a different error number, so only intact ones must match the SQLite
        // box exactly.
        if (damage.isEmpty())
            QCOMPARE(box, sqliteBox);
        QCOMPARE(w.tvwCountry->topLevelItemCount(), 0);
        // Reading the Jet file, even failing to read it, must leave it unchanged byte for byte.
        QCOMPARE(bytesOf(f.path(QStringLiteral("kartavia.mdb"))), bytes);

        // The Jet file is removed before execSql, so the database that follows holds one country,
        // Chad.
        QVERIFY(QFile::remove(f.path(QStringLiteral("kartavia.mdb"))));
        QVERIFY(f.execSql("create table tbl_Country (Id LONG, CountryNameShort TEXT, CountryNameLong TEXT, "
                          "picname TEXT); insert into tbl_Country values (1, 'Chad', 'Republic of Chad', '');"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // F5 reloads the countries from the new file in the window that is already running.
        QTest::keyClick(&w, Qt::Key_F5);
        QCOMPARE(w.tvwCountry->topLevelItemCount(), 1);
        QTreeWidgetItem *chad = w.tvwCountry->topLevelItem(0);
        QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {},
                          w.tvwCountry->visualItemRect(chad).center());
        // The value is followed by a space and the template's empty unit.
        QCOMPARE(w.lvwInfo->topLevelItem(0)->text(1), QStringLiteral("Republic of Chad "));
        // The only box is still the one from start-up; the reload and the click added none.
        QCOMPARE(f.messages.shown.size(), 1);
    }
};

QTEST_MAIN(JetViewerTest)
#include "JetViewerTest.moc"
