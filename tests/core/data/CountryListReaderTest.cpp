/*
 * Checks readCountryList against small databases that TestDatabase::exec builds in a temporary
 * folder. The tests cover the order and ids of the entries, the errors when the file, the table or
 * a column is missing, and the names in the reader's language that the same read adds after the
 * list. Each test builds its own file, calls readCountryList, and inspects the returned
 * CountryListRead through its opened, error, entries and readerNames members.
 */
#include "core/data/readers/CountryListReader.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <QTest>

class CountryListReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesInQueryOrderWithTheirIds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kartavia.mdb");
        // exec reports success as an empty string. The rows include a null short name, a null long
        // name and two short names that differ only in case, so both filtering and NOCASE ordering
        // are tested.
        QCOMPARE(TestDatabase::exec(path, R"(
            create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT);
            insert into tbl_Country values (3, 'Norway', 'Kingdom of Norway');
            insert into tbl_Country values (9, 'NONE', 'Zeta Republic');
            insert into tbl_Country values (5, 'austria', 'Republic of Austria');
            insert into tbl_Country values (8, null, 'Nameless');
            insert into tbl_Country values (7, 'none', null);
        )"),
                 QString());
        const CountryListRead read = readCountryList(path);
        QVERIFY(read.opened);
        QVERIFY(!read.error);
        QStringList names;
        QVariantList ids;
        for (const CountryEntry &entry : read.entries) {
            names << entry.name;
            ids << entry.id;
        }
        // Rows 8 (null short name) and 7 (null long name) are absent. The 'NONE' row shows its
        // long name but keeps the place of its short name: austria, none, norway under NOCASE
        // gives ids 5, 9, 3.
        QCOMPARE(names, QStringList({"austria", "Zeta Republic", "Norway"}));
        QCOMPARE(ids, QVariantList({5, 9, 3}));
    }

    // Each row gives the SQL used to build the file and the error number that the read must
    // report.
    void failuresToOpenLeaveTheOldList_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("number");
        QTest::newRow("no database") << QString() << 3024;
        QTest::newRow("no table") << "create table other (Id LONG)" << 3078;
        QTest::newRow("no long name") << "create table tbl_Country (Id LONG, CountryNameShort TEXT)" << 3061;
    }

    void failuresToOpenLeaveTheOldList()
    {
        QFETCH(QString, sql);
        QFETCH(int, number);
        QTemporaryDir dir;
        const QString path = dir.filePath("kartavia.mdb");
        // With no SQL nothing is written, so the path names no file at all.
        if (!sql.isEmpty())
            QCOMPARE(TestDatabase::exec(path, sql), QString());
        const CountryListRead read = readCountryList(path);
        QVERIFY(!read.opened);
        QVERIFY(read.entries.isEmpty());
        QVERIFY(read.error);
        QCOMPARE(read.error->number(), number);
        // The names in the reader's language were never reached.
        QVERIFY(!read.readerNames);
    }

    // The names in the reader's language come from the same opening, after
    // the list; data without them give none, and a broken table of them is
    // the read's error with the list kept.
    void readerNamesAfterTheList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kartavia.mdb");
        QCOMPARE(TestDatabase::exec(path, R"(
            create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT);
            insert into tbl_Country values (3, 'Norway', 'Kingdom of Norway');
            insert into tbl_Country values (5, 'Austria', 'Republic of Austria');
        )"),
                 QString());
        // Without a language, readerNames is still set, with an empty hash. With "de" but no
        // tbl_CountryName table, it is also empty rather than an error.
        QCOMPARE(readCountryList(path).readerNames->names, (QHash<QString, QString>()));
        QVERIFY(readCountryList(path, {"de"}).readerNames->names.isEmpty());

        QCOMPARE(TestDatabase::exec(path, R"(
            create table tbl_CountryName (Id LONG, Language TEXT, Name TEXT);
            insert into tbl_CountryName values (3, 'de', 'Norwegen'), (5, 'de', 'Österreich'), (5, 'fr', 'Autriche');
        )"),
                 QString());
        const CountryListRead read = readCountryList(path, {"de"});
        QVERIFY(!read.error);
        QCOMPARE(read.entries.size(), 2);
        QCOMPARE(read.readerNames->language, QStringLiteral("de"));
        // The names are keyed by the id as text, and only the 'de' rows are taken, so id 5 gives
        // the German name and not the French one.
        QCOMPARE(read.readerNames->names.value("5"), QStringLiteral("Österreich"));

        // The new table has no Language or Name column, which makes reading the names fail after
        // the list has been read.
        QCOMPARE(TestDatabase::exec(path, "drop table tbl_CountryName; create table tbl_CountryName (Id LONG)"),
                 QString());
        const CountryListRead broken = readCountryList(path, {"de"});
        QVERIFY(broken.error);
        QCOMPARE(broken.entries.size(), 2);
        QVERIFY(broken.readerNames->names.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CountryListReaderTest)
#include "CountryListReaderTest.moc"
