// What the error boxes say about hostile data files, as the user meets them:
// at start-up and by clicking a country.
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QTest>
#include <QTreeWidget>

class HostileDataTest : public QObject
{
    Q_OBJECT

private slots:
    // A country whose Id cannot be read: the box names the row and the
    // column, at start-up and again when the user clicks the country.
    void badIdIsNamedInTheBox_data()
    {
        QTest::addColumn<QString>("id"); // SQL
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("where");
        QTest::newRow("text") << "'abc'"
                              << "Error: 13"
                              << "(tbl_Country, row 'Atlantis', column Id: 'abc')";
        QTest::newRow("Null") << "null"
                              << "Error: 94"
                              << "(tbl_Country, row 'Atlantis', column Id: Null)";
        QTest::newRow("beyond 32 bits") << "10000000000"
                                        << "Error: 6"
                                        << "(tbl_Country, row 'Atlantis', column Id: '10000000000')";
    }

    void badIdIsNamedInTheBox()
    {
        QFETCH(QString, id);
        QFETCH(QString, firstLine);
        QFETCH(QString, where);
        MainWindowFixture f;
        QVERIFY(f.writeTemplate({"!Overview", "", "Capital|0||", "!Flag"}));
        QVERIFY(f.execSql(
                QStringLiteral("create table tbl_Country (Id, CountryNameShort TEXT, CountryNameLong TEXT, "
                               "picname TEXT, Capital TEXT); insert into tbl_Country values "
                               "(%1, 'Atlantis', '', '', 'Poseidonia')")
                        .arg(id)));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        QCOMPARE(f.reportedProcedures(), QStringList{"Form_Load"});
        QCOMPARE(f.messages.lastLines().value(0), firstLine);
        QVERIFY2(f.messages.lastLines().value(1).endsWith(where), qPrintable(f.messages.shown.last().text));

        QTreeWidget *tree = w.tvwCountry;
        const QRect node = tree->visualItemRect(tree->topLevelItem(0));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, node.center());
        QCOMPARE(f.reportedProcedures(), (QStringList{"Form_Load", "tvwCountry_NodeClick"}));
        QVERIFY2(f.messages.lastLines().value(1).endsWith(where), qPrintable(f.messages.shown.last().text));
    }

    // A template line at fault, or a template that is a system file: the
    // start-up box says which file, which line, or what the file is.
    void templateFaultIsNamedInTheBox_data()
    {
        QTest::addColumn<QStringList>("lines"); // empty: a link to /proc/self/environ
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("said");
        QTest::newRow("missing bar") << QStringList{"!Overview", "", "Capital|0||", "Population|1", "!Flag"}
                                     << "Error: 5"
                                     << "(template.txt, line 4: Population|1)";
        QTest::newRow("precision overflow")
                << QStringList{"!Overview", "", "Capital|99999||", "!Flag"} << "Error: 6"
                << "(template.txt, line 3: Capital|99999||)";
        QTest::newRow("link to /proc/self/environ") << QStringList() << "Error: 75"
                                                    << "is a link to '/proc/self/environ', a file of the running "
                                                       "system, not a data file";
    }

    void templateFaultIsNamedInTheBox()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, firstLine);
        QFETCH(QString, said);
        MainWindowFixture f;
        if (lines.isEmpty())
            QVERIFY(QFile::link(QStringLiteral("/proc/self/environ"), f.path(QStringLiteral("template.txt"))));
        else
            QVERIFY(f.writeTemplate(lines));
        QVERIFY(f.execSql(QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT, "
                                         "CountryNameLong TEXT, picname TEXT, Capital TEXT); insert into "
                                         "tbl_Country values (1, 'Atlantis', '', '', 'Poseidonia')")));
        f.start();
        QVERIFY(f.showActive());
        QVERIFY(!f.messages.shown.isEmpty());
        QCOMPARE(f.reportedProcedures().value(0), QStringLiteral("LoadTemplate"));
        const QStringList box = f.messages.shown.first().text.split(QStringLiteral("\r\n"));
        QCOMPARE(box.value(0), firstLine);
        QVERIFY2(box.value(1).contains(said), qPrintable(box.value(1)));
        // Nothing of the file's contents reaches a box.
        for (const auto &shown : f.messages.shown)
            QVERIFY2(!shown.text.contains(QStringLiteral("PATH=")), qPrintable(shown.text));
    }

    // A template refused whole leaves no tab to build a page on: its own
    // box is the only one, with no "Error: 91" about the missing tab after it.
    void refusedTemplateGivesOneBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("link to /proc/self/environ") << "link"
                                                    << "Error: 75";
        QTest::newRow("a folder") << "folder"
                                  << "Error: 75";
        QTest::newRow("missing") << "missing"
                                 << "Error: 53";
        QTest::newRow("group before any tab") << "group"
                                              << "Error: 91";
    }
    void refusedTemplateGivesOneBox()
    {
        QFETCH(QString, kind);
        QFETCH(QString, firstLine);
        MainWindowFixture f;
        const QString path = f.path(QStringLiteral("template.txt"));
        if (kind == u"link")
            QVERIFY(QFile::link(QStringLiteral("/proc/self/environ"), path));
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == u"group")
            QVERIFY(f.writeTemplate({"~Parts", "!Overview", "Capital|0||"}));
        QVERIFY(f.execSql(QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT, "
                                         "CountryNameLong TEXT, picname TEXT, Capital TEXT); insert into "
                                         "tbl_Country values (1, 'Atlantis', '', '', 'Poseidonia')")));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        // Choosing the country again builds no page and shows no box either.
        QTreeWidgetItem *node = w.tvwCountry->topLevelItem(0);
        QVERIFY(node);
        QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {},
                          w.tvwCountry->visualItemRect(node).center());
        QTest::keyClick(w.tvwCountry, Qt::Key_Down);
        QTest::keyClick(w.tvwCountry, Qt::Key_F5);
        QCOMPARE(f.reportedProcedures(), QStringList{"LoadTemplate"});
        QCOMPARE(f.messages.shown.first().text.split(QStringLiteral("\r\n")).value(0), firstLine);
    }
};

QTEST_MAIN(HostileDataTest)
#include "HostileDataTest.moc"
