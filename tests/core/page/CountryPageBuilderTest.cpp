/*
 * Builds country pages from the sample database into recording sinks and compares what the builder
 * told the sink, one string per step. Folder sets up a temporary program folder: template lines
 * joined with CRLF and read into tabs, the sample countries written into kartavia.mdb, and a
 * flags/at.png file. build() runs LoadCountry for a country id, selected tab and tab count, and
 * returns the steps. In the template lines "!" starts a tab, "~" starts a group that a blank line
 * closes, and a field reads name|precision|trailer. The last tab shows a picture instead of the
 * list.
 */
#include "core/page/CountryPageBuilder.h"
#include "core/page/PageContent.h"
#include "core/template/TemplateReader.h"
#include "core/template/clsItemCol.h"
#include "support/RecordingPageSink.h"
#include "support/SampleCountries.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

// True only when the file opened and all seven bytes were written.
bool writeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("picture") == 7;
}

// A program folder with the database, a picture and the tabs read from
// template lines.
struct Folder
{
    explicit Folder(const QStringList &templateLines)
    {
        QByteArray bytes;
        for (const QString &line : templateLines)
            bytes += line.toUtf8() + "\r\n";
        TemplateReader::readText(bytes, tabs);
        // error holds what TestDatabase::exec returned; the tests expect an empty string when the
        // sample data went in.
        error = TestDatabase::exec(dir.filePath("kartavia.mdb"), QString::fromLatin1(SampleCountries));
        QDir(dir.path()).mkpath("flags");
        // The builder only looks at whether the file is there.
        writeFile(dir.filePath("flags/at.png"));
    }

    // The folder path ends in a slash, so a picture's relative name can be appended to it
    // directly, as pictureTab does.
    PageSource source() const { return {dir.path() + '/', dir.filePath("kartavia.mdb")}; }

    QStringList build(qint32 id, int selectedTab, int tabCount)
    {
        RecordingPageSink sink;
        // The builder is a temporary; only the sink's steps outlive the call.
        CountryPageBuilder(sink, source()).LoadCountry(id, selectedTab, tabCount, tabs);
        return sink.steps;
    }

    QTemporaryDir dir;
    clsItemCol tabs;
    QString error;
};

// Also writes down the type of each row as it is read, as "type <code>".
class TypeRecordingSink : public RecordingPageSink
{
public:
    // Ignores the two text arguments; only the type code is recorded.
    void setRowSource(int type, const QString &, const QString &) override
    {
        steps << QStringLiteral("type %1").arg(type);
    }
};

QStringList withTabs(const QStringList &fields)
{
    // Puts the fields on an Overview tab followed by an empty Flag tab, so tab 1 of 2 shows the
    // list and tab 2 would show the picture.
    return QStringList{"!Overview", ""} + fields + QStringList{"", "!Flag"};
}

} // namespace

class CountryPageBuilderTest : public QObject
{
    Q_OBJECT

private slots:
    // Numbers in the expected steps use the default locale's grouping, so it is fixed to US
    // English for every test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void everyRowKindInOrder_data()
    {
        QTest::addColumn<qint32>("id");
        QTest::addColumn<QStringList>("steps");
        const QStringList start{"clear", "list", "row field Capital"};
        // Six top-level rows, with the Area group counting once, give progress steps of 100*k/6
        // cut down to whole numbers: 16, 33, 50, 66, 83, 100. Progress returns to 0 at the end. A
        // field with no trailer still ends its value with a blank.
        QTest::newRow("Austria") << 1
                                 << start
                        + QStringList{"value Vienna ",        "progress 16",        "row group Area",
                                      "row sub       Land",   "value 82,445 sq km", "row sub       Water",
                                      "value 1,426.0 sq km",  "progress 33",        "row field Growth",
                                      "value 0.55 %",         "progress 50",        "row field Lonely",
                                      "value alone ",         "progress 66",        "row field Income",
                                      "value $47,500.50 ",    "progress 83",        "row field Population",
                                      "value 8665550 people", "progress 100",       "progress 0"};
        // -1 shows as NA, also after the dollar sign; Null as nothing.
        QTest::newRow("Belgium") << 2
                                 << start
                        + QStringList{"value Brussels ",
                                      "progress 16",
                                      "row group Area",
                                      "row sub       Land",
                                      "value 30,278 sq km",
                                      "row sub       Water",
                                      "value 250.0 sq km",
                                      "progress 33",
                                      "row field Growth",
                                      "value NA %",
                                      "progress 50",
                                      "row field Lonely",
                                      "value  ",
                                      "progress 66",
                                      "row field Income",
                                      "value $NA ",
                                      "progress 83",
                                      "row field Population",
                                      "value 11323973 people",
                                      "progress 100",
                                      "progress 0"};
    }

    void everyRowKindInOrder()
    {
        QFETCH(qint32, id);
        QFETCH(QStringList, steps);
        // "Lonely" was written as a group but has no sub-fields: a plain field.
        Folder f(withTabs({"Capital|0||", "~Area", "Land|0|sq km|", "Water|1|sq km|", "", "Growth|2|%|",
                           "~Lonely", "", "Income|2||", "Population|2|people|"}));
        QCOMPARE(f.error, QString());
        // Tab 1 of 2 is selected, so the list is filled.
        QCOMPARE(f.build(id, 1, 2), steps);
    }

    // Each value's row learns the type its column was read with, before the
    // value is formatted (a Null included); a group's row learns none.
    void rowTypesAsRead()
    {
        Folder f(
                withTabs({"Capital|0||", "~Area", "Land|0||", "Lonely|0||", "", "Income|2||", "Population|0||"}));
        // The sink records a type line whenever the builder passes a row's column type.
        TypeRecordingSink sink;
        CountryPageBuilder(sink, f.source()).LoadCountry(2, 1, 2, f.tabs);
        // Only row and type steps are compared; Area, a group, has no type line after it.
        QCOMPARE(sink.steps.filter(QRegularExpression("^(row|type)")),
                 QStringList({"row field Capital", "type 10", "row group Area", "row sub       Land", "type 7",
                              "row sub       Lonely", "type 10", "row field Income", "type 5",
                              "row field Population", "type 4"}));
        const qsizetype land = sink.steps.indexOf("row sub       Land");
        // The type arrives between the row and its value.
        QCOMPARE(sink.steps.mid(land, 3), QStringList({"row sub       Land", "type 7", "value 30,278 "}));
        QCOMPARE(sink.only("error"), QStringList());
    }

    void progressSteps_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("steps");
        // Three steps: Capital, the Area group and Growth. The two sub-fields inside Area add no
        // step of their own.
        QTest::newRow("three") << QStringList{"Capital|0||", "~Area", "Land|0||", "Water|0||", "", "Growth|0||"}
                               << QStringList{"progress 33", "progress 66", "progress 100", "progress 0"};
        // 100*k/7 cut down to whole numbers: 14, 28, 42, 57, 71, 85, then 100.
        QTest::newRow("seven") << QStringList(7, "Capital|0||")
                               << QStringList{"progress 14", "progress 28", "progress 42",  "progress 57",
                                              "progress 71", "progress 85", "progress 100", "progress 0"};
        // With no fields, only the final reset to 0 is sent.
        QTest::newRow("none") << QStringList{} << QStringList{"progress 0"};
    }

    void progressSteps()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, steps);
        Folder f(withTabs(fields));
        RecordingPageSink sink;
        CountryPageBuilder(sink, f.source()).LoadCountry(1, 1, 2, f.tabs);
        QCOMPARE(sink.only("progress"), steps);
        QCOMPARE(sink.only("error"), QStringList());
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<qint32>("id");
        QTest::addColumn<int>("selectedTab");
        QTest::addColumn<bool>("database");
        QTest::addColumn<QStringList>("steps");
        // The build stops at the failing column: its row stays without a
        // value, later rows are missing and the progress keeps its value.
        QTest::newRow("unknown column")
                << QStringList{"Capital|0||", "Nowhere|0||", "Growth|2||"} << 1 << 1 << true
                << QStringList{"clear",
                               "list",
                               "row field Capital",
                               "value Vienna ",
                               "progress 33",
                               "row field Nowhere",
                               "error 3265 LoadCountry"};
        // Inside a group the build stops the same way: the Land value was shown, and Nowhere's row
        // has none.
        QTest::newRow("unknown column in a group")
                << QStringList{"~Area", "Land|0||", "Nowhere|0||", "", "Growth|2||"} << 1 << 1 << true
                << QStringList{"clear",
                               "list",
                               "row group Area",
                               "row sub       Land",
                               "value 82,445 ",
                               "row sub       Nowhere",
                               "error 3265 LoadCountry"};
        // A value that cannot be formatted is reported and the build goes on.
        QTest::newRow("negative precision") << QStringList{"Capital|-1||", "Growth|2||"} << 1 << 1 << true
                                            << QStringList{"clear",
                                                           "list",
                                                           "row field Capital",
                                                           "error 5 SetItemValue",
                                                           "progress 50",
                                                           "row field Growth",
                                                           "value 0.55 ",
                                                           "progress 100",
                                                           "progress 0"};
        // Country 999 is not in the sample data: the page is cleared, no list step follows, and
        // progress still resets.
        QTest::newRow("no such country")
                << QStringList{"Capital|0||"} << 999 << 1 << true << QStringList{"clear", "progress 0"};
        // The list is not touched before the database and the query opened.
        QTest::newRow("no database") << QStringList{"Capital|0||"} << 1 << 1 << false
                                     << QStringList{"error 3024 LoadCountry"};
        // Tab 0 is no tab: the page is cleared, then the build fails before the list step.
        QTest::newRow("no selected tab")
                << QStringList{"Capital|0||"} << 1 << 0 << true << QStringList{"clear", "error 91 LoadCountry"};
        // Tab 3 is not the last of 4, so the list is shown, but the template holds only two tabs
        // and reading tab 3 fails.
        QTest::newRow("tab without entry") << QStringList{"Capital|0||"} << 1 << 3 << true
                                           << QStringList{"clear", "list", "error 9 LoadCountry"};
    }

    void failures()
    {
        QFETCH(QStringList, fields);
        QFETCH(qint32, id);
        QFETCH(int, selectedTab);
        QFETCH(bool, database);
        QFETCH(QStringList, steps);
        Folder f(withTabs(fields));
        if (!database)
            QVERIFY(QFile::remove(f.dir.filePath("kartavia.mdb")));
        // Four tabs are claimed, so selected tab 1 is never the picture tab here.
        QCOMPARE(f.build(id, selectedTab, 4), steps);
    }

    void pictureTab_data()
    {
        QTest::addColumn<QString>("picname");
        QTest::addColumn<QString>("picture");
        QTest::newRow("picture") << "'flags/at.png'"
                                 << "flags/at.png";
        QTest::newRow("missing file") << "'flags/none.png'"
                                      << "";
        QTest::newRow("null") << "null"
                              << "";
        QTest::newRow("empty") << "''"
                               << "";
        // A folder is not a picture file.
        QTest::newRow("folder") << "'flags'"
                                << "";
        // A name that leads out of the program folder shows no picture, even though the test
        // creates that file.
        QTest::newRow("outside the folder") << "'../outside.png'"
                                            << "";
        // Whether the file holds a picture is for the one who shows it.
        QTest::newRow("not a picture") << "'kartavia.mdb'"
                                       << "kartavia.mdb";
    }

    void pictureTab()
    {
        QFETCH(QString, picname);
        QFETCH(QString, picture);
        // Two tabs, each with fields; only the selected tab's fields are read.
        Folder f({"!Overview", "", "Capital|0||", "!Flag", "", "Capital|0||", "Growth|1||"});
        // The picture name is set straight in the sample data, so both null and quoted names reach
        // the builder.
        QCOMPARE(TestDatabase::exec(
                         f.dir.filePath("kartavia.mdb"),
                         QStringLiteral("update tbl_Country set picname = %1 where Id = 1").arg(picname)),
                 QString());
        // A real file just outside the temporary folder, so the outside row is refused for where
        // the file lies and not because it is missing.
        QVERIFY(writeFile(f.dir.path() + "/../outside.png"));
        // Tab 2 of 2 is the last, so a picture step replaces the list step. Growth's 0.55 at
        // precision 1 shows as 0.6.
        const QStringList steps = f.build(1, 2, 2);
        // Removed before the comparison, since a failing QCOMPARE returns from the test and would
        // leave the file behind.
        QFile::remove(f.dir.path() + "/../outside.png");
        // The last tab's fields still go into the (hidden) list.
        QCOMPARE(steps,
                 QStringList({"clear", "picture " + (picture.isEmpty() ? QString() : f.source().folder + picture),
                              "row field Capital", "value Vienna ", "progress 50", "row field Growth",
                              "value 0.6 ", "progress 100", "progress 0"}));
    }

    void singleTabIsThePictureTab()
    {
        Folder f({"!Only", "", "Capital|0||"});
        // With one tab, tab 1 is also the last, so it shows the picture.
        QCOMPARE(f.build(1, 1, 1),
                 QStringList({"clear", "picture " + f.source().folder + "flags/at.png", "row field Capital",
                              "value Vienna ", "progress 100", "progress 0"}));
    }

    void contentAsPlainValues()
    {
        Folder f(withTabs(
                {"Capital|0||", "~Area", "Land|0|sq km|", "", "Growth|-1||", "Nowhere|0||", "Income|0||"}));
        // readPageContent gives the rows, the picture flag and the errors without a sink.
        const PageContent page = readPageContent(f.source(), 2, 1, 2, f.tabs);
        // Five rows: Capital, Area, Land, Growth and Nowhere. The build stops at Nowhere, so
        // Income is missing.
        QCOMPARE(page.rows.size(), 5);
        QCOMPARE(page.rows[0].text, QStringLiteral("Capital"));
        QCOMPARE(page.rows[0].value, QStringLiteral("Brussels "));
        QCOMPARE(page.rows[1].kind, PageRowKind::Group);
        QCOMPARE(page.rows[2].kind, PageRowKind::SubField);
        // Sub-field text carries its indent.
        QCOMPARE(page.rows[2].text, QStringLiteral("      Land"));
        QCOMPARE(page.rows[2].value, QStringLiteral("30,278 sq km"));
        // Growth's precision of -1 leaves its value empty and adds a SetItemValue error, and the
        // build goes on.
        QCOMPARE(page.rows[3].value, QString());
        QCOMPARE(page.rows[4].text, QStringLiteral("Nowhere"));
        QVERIFY(!page.pictureShown);
        QCOMPARE(page.errors.size(), 2);
        QCOMPARE(page.errors[0].procedure, QStringLiteral("SetItemValue"));
        QCOMPARE(page.errors[1].procedure, QStringLiteral("LoadCountry"));
        // The LoadCountry error names the column that was not found.
        QVERIFY(page.errors[1].description.contains("Nowhere"));
    }
};

QTEST_GUILESS_MAIN(CountryPageBuilderTest)
#include "CountryPageBuilderTest.moc"
