/*
 * Times ranking, finding and comparing countries on generated data. countryTable writes a
 * tbl_Country of any size with numeric and text facts, and templateLines lists the same facts in
 * groups; both feed MainWindowFixture. Ranking and the finder are built directly on the database
 * or name lists, while the rank and compare windows are opened as a user opens them. initTestCase
 * fixes the default locale to US English for every benchmark.
 */
#include "app/CountryList.h"
#include "core/CountryFinder.h"
#include "core/Database.h"
#include "core/FieldRanking.h"
#include "core/clsFieldEl.h"
#include "dialogs/frmCompare.h"
#include "dialogs/frmRank.h"
#include "support/MainWindowFixture.h"

#include <QLineEdit>
#include <QTest>
#include <ctime>
#include <optional>
#include <QTreeWidget>

namespace {

// A table of `rows` countries with a numeric fact, some of them NA or Null,
// many of them tied.
QString countryTable(int rows, int facts)
{
    // Every fourth fact column (j % 4 == 3) is TEXT, the rest DOUBLE.
    QString columns;
    for (int j = 0; j < facts; ++j)
        columns += QStringLiteral(", \"Fact %1\" %2").arg(j).arg(j % 4 == 3 ? "TEXT" : "DOUBLE");
    QString sql = QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, "
                                 "CountryNameLong TEXT, picname TEXT%1); begin;")
                          .arg(columns);
    for (int i = 0; i < rows; ++i) {
        QString values;
        for (int j = 0; j < facts; ++j) {
            // Each cell's n comes from its row and column; row 1, column 0 gives n = 7919. Text
            // columns store "words n"; a numeric cell is null when n divides by 97, -1.0 when n
            // divides by 89, and otherwise (n - 5000) * 12.5, so 7919 stores 36487.5.
            const int n = (i * 7919 + j * 104729) % 100003;
            if (j % 4 == 3)
                values += QStringLiteral(", 'words %1'").arg(n);
            else if (n % 97 == 0)
                values += QStringLiteral(", null");
            else
                values += QStringLiteral(", %1").arg(n % 89 == 0 ? -1.0 : (n - 5000) * 12.5);
        }
        // Short names carry a non-ASCII letter and a shuffled number i*7919 % rows.
        sql += QStringLiteral("insert into tbl_Country values (%1, 'C\u00f4untry %2', 'Republic %1', ''%3);")
                       .arg(i)
                       .arg(i * 7919 % rows)
                       .arg(values);
    }
    return sql + "commit;";
}

// One group header before each tenth fact and a blank line after each fact whose index ends in 4,
// with the name of each line matching its column.
QStringList templateLines(int facts)
{
    QStringList lines{"!Facts", ""};
    for (int j = 0; j < facts; ++j) {
        if (j % 10 == 0)
            lines << QStringLiteral("~Group %1").arg(j);
        lines << QStringLiteral("Fact %1|2|units|").arg(j);
        if (j % 10 == 4)
            lines << QString();
    }
    return lines << "" << "!Flag";
}

} // namespace

// Finding, ranking and comparing countries.
class CountryToolsBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // One ranking is first timed on the thread's processor clock and logged, then built again
    // under QBENCHMARK; afterwards all 100000 countries must be ranked, the first with rank 1.
    void rankColumn()
    {
        MainWindowFixture f;
        QVERIFY(f.execSql(countryTable(100000, 1)));
        clsFieldEl field;
        field.Name = "Fact 0";
        field.Precision = 2;
        field.Trailer = "units";
        Database db = Database::open(f.path("kartavia.mdb"));
        std::optional<FieldRanking> ranking;
        // The processor time of one ranking, which other work on a busy
        // machine does not stretch as it stretches the time on the clock.
        timespec before{};
        timespec after{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
        // emplace destroys the ranking held before building the next, so only one is held at a
        // time.
        ranking.emplace(db, field);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
        qInfo("ranking 100000 countries: %.1f ms of processor time",
              (after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6);
        QBENCHMARK {
            ranking.emplace(db, field);
        }
        QCOMPARE(ranking->countries().size(), 100000);
        QCOMPARE(ranking->countries().first().rank, 1);
    }

    void rankWindow()
    {
        MainWindowFixture f;
        QVERIFY(f.execSql(countryTable(100000, 1)));
        clsFieldEl field;
        field.Name = "Fact 0";
        Database db = Database::open(f.path("kartavia.mdb"));
        const FieldRanking ranking(db, field);
        // Each iteration builds, shows and waits for the window; it is destroyed as the block
        // ends.
        QBENCHMARK {
            frmRank window(field.Name, ranking, 77777);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
    }

    void findPrepareAndType()
    {
        QList<CountryFinder::Names> names;
        // As 7919 is prime to 100000, the numbers 0 to 99999 each occur exactly once in the short
        // names.
        for (int i = 0; i < 100000; ++i)
            names.append({QStringLiteral("C\u00f4te %1").arg(i * 7919 % 100000), QStringLiteral("Republic %1").arg(i)});
        // Building the finder is inside the timed block, so each iteration prepares all 100000
        // names again before one search.
        QBENCHMARK {
            const CountryFinder finder(names);
            QVERIFY(finder.find("te 12").size() > 0);
        }
    }

    void findType()
    {
        QList<CountryFinder::Names> names;
        for (int i = 0; i < 100000; ++i)
            names.append({QStringLiteral("C\u00f4te %1").arg(i * 7919 % 100000), QStringLiteral("Republic %1").arg(i)});
        const CountryFinder finder(names);
        // Only the search is timed, on a finder built once; the query, typed without the accent,
        // must give exactly one country.
        QBENCHMARK {
            QCOMPARE(finder.find("cote 42421").size(), 1);
        }
    }

    void openCompareWindow()
    {
        MainWindowFixture f;
        QVERIFY(f.writeTemplate(templateLines(60)));
        QVERIFY(f.execSql(countryTable(260, 60)));
        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Every modal box the fixture shows gets "republic 42" typed into its txtFind field, then
        // Return.
        f.modal.onShow = [](QWidget &box) {
            QTest::keyClicks(box.findChild<QLineEdit *>("txtFind"), "republic 42");
            QTest::keyClick(box.findChild<QLineEdit *>("txtFind"), Qt::Key_Return);
        };
        // The names are prepared once per list load, not per opening.
        QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
        // The warm-up windows are deleted so that findChild in the loop finds only the window just
        // opened.
        qDeleteAll(w.findChildren<frmCompare *>());
        // Each iteration opens the compare window with Ctrl+M, expects more than 60 rows in it and
        // deletes it, so the next iteration makes a new one.
        QBENCHMARK {
            QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
            auto *window = w.findChild<frmCompare *>("frmCompare");
            QVERIFY(window);
            QVERIFY(window->lvwCompare->topLevelItemCount() > 60);
            delete window;
        }
        QVERIFY(f.messages.shown.isEmpty());
    }
};

QTEST_MAIN(CountryToolsBench)
#include "country_tools_bench.moc"
