/*
 * Times LoadCountry on one country whose table has 60 or 600 fact columns, with a template listing
 * the same facts. The template and the table are written through the fixture before the window
 * starts, and the checks after the timing expect the whole page built without any message box.
 */
#include "support/MainWindowFixture.h"

#include <QTest>
#include <QTreeWidget>

// Building one country's page of many fields, half of them in groups.
class CountryPageBench : public QObject
{
    Q_OBJECT

private slots:
    void loadCountry_data()
    {
        QTest::addColumn<int>("fields");
        QTest::newRow("60 fields") << 60;
        QTest::newRow("600 fields") << 600;
    }

    void loadCountry()
    {
        QFETCH(int, fields);
        MainWindowFixture f;
        QString columns;
        QString values;
        QStringList lines{"!Facts", ""};
        for (int i = 0; i < fields; ++i) {
            // Every fourth field (i % 4 == 3) is TEXT; the others are DOUBLE with i*1234 plus .25,
            // e.g. field 2 holds 2468.25.
            const bool text = i % 4 == 3;
            columns += QStringLiteral(", \"Fact %1\" %2").arg(i).arg(text ? "TEXT" : "DOUBLE");
            values += text ? QStringLiteral(", 'some words %1'").arg(i) : QStringLiteral(", %1.25").arg(i * 1234);
            // A group header comes before each tenth field and a blank line after each field whose
            // index ends in 4, e.g. after field 4 and field 14.
            if (i % 10 == 0)
                lines << QStringLiteral("~Group %1").arg(i);
            // Each template line starts with the same name as its column, "Fact i".
            lines << QStringLiteral("Fact %1|2|units|").arg(i);
            if (i % 10 == 4)
                lines << QString();
        }
        // The facts section starts with "!Facts" and a blank line; "!Flag" closes the template
        // after another blank line.
        lines << "" << "!Flag";
        QVERIFY(f.writeTemplate(lines));
        QVERIFY(f.execSql(QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT, "
                                         "CountryNameLong TEXT, picname TEXT%1);"
                                         "insert into tbl_Country values (1, 'Austria', 'Republic', ''%2);")
                                  .arg(columns, values)));
        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(f.messages.shown.isEmpty());

        QBENCHMARK {
            w.LoadCountry(1);
        }
        // At least one row per field; the list may hold more rows than fields, such as the group
        // headers.
        QVERIFY(w.lvwInfo->topLevelItemCount() >= fields);
        QVERIFY(f.messages.shown.isEmpty());
    }
};

QTEST_MAIN(CountryPageBench)
#include "country_page_bench.moc"
