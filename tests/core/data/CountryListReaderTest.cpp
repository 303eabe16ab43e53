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
        QCOMPARE(names, QStringList({"austria", "Zeta Republic", "Norway"}));
        QCOMPARE(ids, QVariantList({5, 9, 3}));
    }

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
        if (!sql.isEmpty())
            QCOMPARE(TestDatabase::exec(path, sql), QString());
        const CountryListRead read = readCountryList(path);
        QVERIFY(!read.opened);
        QVERIFY(read.entries.isEmpty());
        QVERIFY(read.error);
        QCOMPARE(read.error->number(), number);
    }
};

QTEST_GUILESS_MAIN(CountryListReaderTest)
#include "CountryListReaderTest.moc"
