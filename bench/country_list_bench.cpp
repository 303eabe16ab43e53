/*
 * Times LoadCountries on tables of 260 and of 100000 rows that the fixture writes before the
 * window is made and shown. After the timing it checks that each row became a tree node and that
 * no message box was shown.
 */
#include "support/MainWindowFixture.h"

#include <QTest>
#include <QTreeWidget>

// Filling the country tree from databases of a realistic and of a very
// large number of countries.
class CountryListBench : public QObject
{
    Q_OBJECT

private slots:
    void loadCountries_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("260 countries") << 260;
        QTest::newRow("100000 countries") << 100000;
    }

    void loadCountries()
    {
        QFETCH(int, rows);
        MainWindowFixture f;
        // All inserts sit in one transaction, between begin and commit.
        QString sql = "create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, "
                      "CountryNameLong TEXT, picname TEXT); begin;";
        for (int i = 0; i < rows; ++i) {
            // Every 50th row is named "none"; the others get shuffled numbers, as 7919 is prime to
            // 260: with 260 rows, row 1 becomes "Country 119".
            const QString name = i % 50 == 0 ? QStringLiteral("none") : QStringLiteral("Country %1").arg(i * 7919 % rows);
            sql += QStringLiteral("insert into tbl_Country values (%1, '%2', 'Republic %1', '');").arg(i).arg(name);
        }
        QVERIFY(f.execSql(sql + "commit;"));
        frmMain &w = f.create();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QBENCHMARK {
            w.LoadCountries();
        }
        // The rows named "none" are counted too: one node per row.
        QCOMPARE(w.tvwCountry->topLevelItemCount(), rows);
        QVERIFY(f.messages.shown.isEmpty());
    }
};

QTEST_MAIN(CountryListBench)
#include "country_list_bench.moc"
