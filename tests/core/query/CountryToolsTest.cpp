/*
 * Tests the country query helpers against small fixed inputs and throwaway database files.
 * comparePages marks the largest and smallest value of a row across pages. CountryFinder matches
 * typed text against short and long names. readLongNames maps ids to long names, and FieldRanking
 * orders countries by one numeric column and formats each value. fieldOfRow maps flat row numbers
 * onto a nested field collection. Database tests build the single table from countryTable through
 * database, which writes it into the temporary folder, and then open it with Database::open.
 */
#include "core/data/DaoType.h"
#include "core/data/engine/Database.h"
#include "core/errors/AppError.h"
#include "core/query/CountryFinder.h"
#include "core/query/FieldRanking.h"
#include "core/query/PageComparison.h"
#include "core/template/RowField.h"
#include "core/template/clsFieldCol.h"
#include "core/template/clsFieldEl.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixture for the finder tests: find returns positions in this list, so reordering it changes
// every expected index in findIgnoresCaseAndAccents_data. The fifth entry has a null long name, so
// it can match only on its short name.
const QList<CountryFinder::Names> Countries{
        {QStringLiteral("Micronesia, Federated States of"), QStringLiteral("Federated States of Micronesia")},
        {QStringLiteral("Congo, Democratic Republic of the"), QStringLiteral("Democratic Republic of the Congo")},
        {QStringLiteral("Congo, Republic of the"), QStringLiteral("Republic of the Congo")},
        {QStringLiteral("Cote d'Ivoire"), QStringLiteral("Republic of C\u00f4te d'Ivoire")},
        {QStringLiteral("S\u00e3o Tom\u00e9 and Pr\u00edncipe"), QString()},
        {QStringLiteral("Germany"), QStringLiteral("Federal Republic of Germany")},
};

// Builds the create statement for the one fixture table. Only the Value column's type varies, so
// each test picks DOUBLE, CURRENCY or LONG storage for the ranked values. CountryNameShort is
// declared COLLATE NOCASE.
QString countryTable(const QString &valueType)
{
    return QStringLiteral("create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, "
                          "CountryNameLong TEXT, Value %1, Words TEXT)")
            .arg(valueType);
}

// One ranked line as the test sees it, as name, rank and formatted text; the defaulted == lets
// QCOMPARE compare whole lists of them.
struct Ranked
{
    QString name;
    int rank;
    QString text;
    bool operator==(const Ranked &) const = default;
};

} // namespace

namespace QTest {
// Lets QCOMPARE print a Ranked as "name #rank 'text'" when lists differ; the buffer comes from
// qstrdup because QTest releases it with delete[].
template <>
char *toString(const Ranked &r)
{
    return qstrdup(QStringLiteral("%1 #%2 '%3'").arg(r.name).arg(r.rank).arg(r.text).toUtf8().constData());
}
} // namespace QTest

class CountryToolsTest : public QObject
{
    Q_OBJECT

private:
    // One temporary folder for the whole test object; database always writes the same file name
    // inside it.
    QTemporaryDir m_dir;

    // Gives the path of the created fixture database, or an empty string when TestDatabase::create
    // reported an error. Callers QVERIFY the path, so a setup failure shows as such and not as a
    // wrong ranking.
    QString database(const QString &valueType, const QList<QVariantList> &rows)
    {
        const QString path = m_dir.filePath(QStringLiteral("kartavia.mdb"));
        const QString error = TestDatabase::create(path, countryTable(valueType), rows);
        return error.isEmpty() ? path : QString();
    }

private slots:
    // Fixes the default locale to US English so that expected texts such as "1,500.0 km" (comma
    // grouping, point decimal) do not depend on the machine running the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void compareMarksTheLargestAndSmallest_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("smallest");
        // Plain doubles: position 2 (1259200) is largest and position 0 (82445.5) smallest.
        QTest::newRow("plain numbers") << DaoType::Double << QStringList{"82445.5", "318003", "1259200"} << 2
                                       << 0;
        // Money stored as the Factbook words it compares by its number.
        QTest::newRow("figures in words")
                << DaoType::Currency << QStringList{"$3.732 trillion", "$25.676 trillion", "$187.76 billion"} << 1
                << 2;
        // With -1 standing for no figure, the two remaining values are both 5, so neither a
        // largest nor a smallest is marked and both indexes are -1.
        QTest::newRow("no figure (-1) and all equal")
                << DaoType::Double << QStringList{"-1", "5", "5"} << -1 << -1;
        // Text rows are not compared even when every value reads as a number.
        QTest::newRow("text") << DaoType::Text << QStringList{"3", "1", "2"} << -1 << -1;
    }

    void compareMarksTheLargestAndSmallest()
    {
        QFETCH(int, type);
        QFETCH(QStringList, stored);
        QFETCH(int, largest);
        QFETCH(int, smallest);
        // Each stored value becomes its own page holding a single GDP row, so comparePages sees
        // one row across three pages and must return exactly one compared row.
        QList<PageContent> pages;
        for (const QString &value : stored) {
            PageContent page;
            PageRow row;
            row.text = QStringLiteral("GDP");
            row.value = value;
            row.stored = value;
            row.type = type;
            page.rows.append(row);
            pages.append(page);
        }
        const QList<ComparedRow> rows = comparePages(pages);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().largest, largest);
        QCOMPARE(rows.first().smallest, smallest);
        // comparedMark gives empty text exactly when no largest page was marked (index -1) and
        // some text otherwise.
        QCOMPARE(comparedMark(rows.first(), largest).isEmpty(), largest < 0);
    }

    void findIgnoresCaseAndAccents_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qsizetype>>("found");
        // Expected values are positions in Countries, in the order find returns them.
        QTest::newRow("lower case") << "micronesia" << QList<qsizetype>{0};
        QTest::newRow("capitals, inside the name") << "ONESIA" << QList<qsizetype>{0};
        // Both names begin with it: the shorter first.
        QTest::newRow("two countries") << "congo" << QList<qsizetype>{2, 1};
        // The typed text has no accents but the stored short name does; matching folds them.
        QTest::newRow("no accent typed, accent stored") << "sao tome" << QList<qsizetype>{4};
        QTest::newRow("accent typed, none stored") << "C\u00f4te d" << QList<qsizetype>{3};
        QTest::newRow("accent in the long name only") << "republic of cote" << QList<qsizetype>{3};
        QTest::newRow("decomposed accent typed") << "Principe" << QList<qsizetype>{4};
        QTest::newRow("long name only") << "federal republic" << QList<qsizetype>{5};
        QTest::newRow("both names") << "federated" << QList<qsizetype>{0};
        // Blanks around the typed text are dropped before matching.
        QTest::newRow("blanks around") << "  germany " << QList<qsizetype>{5};
        QTest::newRow("no match") << "atlantis" << QList<qsizetype>{};
        // Empty text matches every country, in list order.
        QTest::newRow("nothing typed") << "" << QList<qsizetype>{0, 1, 2, 3, 4, 5};
    }

    void findIgnoresCaseAndAccents()
    {
        QFETCH(QString, typed);
        QFETCH(QList<qsizetype>, found);
        const CountryFinder finder(Countries);
        QCOMPARE(finder.find(typed), found);
    }

    void longNamesComeByIdInOneRead()
    {
        // Three rows cover a country with both names, one whose short name is "none", and one
        // whose long name is null.
        const QString path = database("DOUBLE",
                                      {{7, "Chad", "Republic of Chad", 1.0, ""},
                                       {9, "none", "Holy See", QVariant(), ""},
                                       {11, "Niue", QVariant(), 2.0, ""}});
        QVERIFY(!path.isEmpty());
        // readLongNames keys the map by the id as text, so 7 becomes "7".
        const QHash<QString, QString> names = readLongNames(path);
        QCOMPARE(names.value("7"), QStringLiteral("Republic of Chad"));
        QCOMPARE(names.value("9"), QStringLiteral("Holy See"));
        // A null long name still yields an entry, read as an empty string; size 3 confirms every
        // row is present.
        QCOMPARE(names.value("11"), QString());
        QCOMPARE(names.size(), 3);
    }

    void rankOrdersTiesAndMissingValues_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint16>("precision");
        QTest::addColumn<QList<Ranked>>("expected");
        // Values rank in descending order. Fiji and Oman tie at 30 and share rank 2, so Peru gets
        // 4 and rank 3 is skipped. Mali (-1) and Niue (null) get rank 0 and come last in table
        // order; -1 shows as "NA" and null as nothing. The trailer follows after a space.
        QTest::newRow("double") << "DOUBLE" << qint16(1)
                                << QList<Ranked>{{"Chad", 1, "1,500.0 km"},
                                                 {"Fiji", 2, "30.0 km"},
                                                 {"Oman", 2, "30.0 km"},
                                                 {"Peru", 4, "0.5 km"},
                                                 {"Laos", 5, "-2.3 km"},
                                                 {"Holy See", 6, "-1,000.0 km"},
                                                 // No value: list order, unranked.
                                                 {"Mali", 0, "NA km"},
                                                 {"Niue", 0, " km"}};
        // With CURRENCY a dollar sign goes before every text, including "NA" and the empty one,
        // and precision 0 drops decimals.
        QTest::newRow("currency") << "CURRENCY" << qint16(0)
                                  << QList<Ranked>{{"Chad", 1, "$1,500 km"}, {"Fiji", 2, "$30 km"},
                                                   {"Oman", 2, "$30 km"},    {"Peru", 4, "$1 km"},
                                                   {"Laos", 5, "$-2 km"},    {"Holy See", 6, "$-1,000 km"},
                                                   {"Mali", 0, "$NA km"},    {"Niue", 0, "$ km"}};
        // Long integers show as stored, without separators.
        QTest::newRow("long") << "LONG" << qint16(2)
                              << QList<Ranked>{{"Chad", 1, "1500 km"}, {"Fiji", 2, "30 km"},
                                               {"Oman", 2, "30 km"},   {"Peru", 4, "1 km"},
                                               {"Laos", 5, "-2 km"},   {"Holy See", 6, "-1000 km"},
                                               {"Mali", 0, "NA km"},   {"Niue", 0, " km"}};
    }

    void rankOrdersTiesAndMissingValues()
    {
        QFETCH(QString, type);
        QFETCH(qint16, precision);
        QFETCH(QList<Ranked>, expected);
        // CURRENCY and LONG columns get whole numbers for Peru and Laos (1 and -2), while DOUBLE
        // keeps 0.5 and -2.25.
        const bool whole = type != "DOUBLE";
        // Row 9 has an empty short name and the largest value (99999), yet no expected list
        // contains it, so such rows are left out. Row 8's short name "none" makes it appear under
        // its long name "Holy See".
        const QString path = database(type,
                                      {{1, "Oman", "", 30, "w"},
                                       {2, "Mali", "", -1, "w"},
                                       {3, "Chad", "", 1500, "w"},
                                       {4, "Peru", "", whole ? QVariant(1) : QVariant(0.5), "w"},
                                       {5, "Niue", "", QVariant(), "w"},
                                       {6, "Fiji", "", 30, "w"},
                                       {7, "Laos", "", whole ? QVariant(-2) : QVariant(-2.25), "w"},
                                       {8, "none", "Holy See", -1000, "w"},
                                       {9, "", "Nowhere", 99999, "w"}});
        QVERIFY(!path.isEmpty());
        clsFieldEl field;
        field.Name = "value"; // column names ignore letter case
        field.Precision = precision;
        field.Trailer = "km";
        Database db = Database::open(path);
        QList<Ranked> actual;
        // The ranking is read once when it is constructed; countries() gives rank order and
        // text(c) formats a value with the field's precision and trailer.
        const FieldRanking ranking(db, field);
        for (const RankedCountry &c : ranking.countries())
            actual.append({c.name, c.rank, ranking.text(c)});
        QCOMPARE(actual, expected);
    }

    void rankRefusesWhatThePageWouldRefuse_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<qint16>("precision");
        QTest::addColumn<int>("error");
        // A missing column and a name holding a backquote both give 3061; a negative precision
        // gives 5.
        QTest::newRow("missing column") << "Nowhere" << qint16(0) << 3061;
        QTest::newRow("quote in the name") << "Val`ue" << qint16(0) << 3061;
        QTest::newRow("negative precision") << "Value" << qint16(-1) << 5;
    }

    void rankRefusesWhatThePageWouldRefuse()
    {
        QFETCH(QString, column);
        QFETCH(qint16, precision);
        QFETCH(int, error);
        const QString path = database("DOUBLE", {{1, "Oman", "", 30, "w"}});
        QVERIFY(!path.isEmpty());
        clsFieldEl field;
        field.Name = column;
        field.Precision = precision;
        Database db = Database::open(path);
        // number stays 0 when the constructor does not throw, so a missing refusal fails the
        // compare.
        int number = 0;
        try {
            FieldRanking ranking(db, field);
        } catch (const AppError &e) {
            number = e.number();
        }
        QCOMPARE(number, error);
    }

    void onlyNumbersRank_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("rankable");
        QTest::newRow("double") << "Value" << true;
        QTest::newRow("text") << "Words" << false;
        // The LONG Id column counts as a number, just like the DOUBLE Value.
        QTest::newRow("long Id") << "Id" << true;
    }

    void onlyNumbersRank()
    {
        QFETCH(QString, column);
        QFETCH(bool, rankable);
        const QString path = database("DOUBLE", {{1, "Oman", "", 30, "w"}});
        QVERIFY(!path.isEmpty());
        Database db = Database::open(path);
        QCOMPARE(DaoType::isNumber(FieldRanking::columnType(db, column, 1)), rankable);
        // None of these column kinds count as numbers, whatever the table holds.
        for (int type : {DaoType::Boolean, DaoType::Date, DaoType::Text, DaoType::Memo, DaoType::LongBinary})
            QVERIFY(!DaoType::isNumber(type));
    }

    void rowsMapToTheirFields_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("field");
        // fieldOfRow counts rows down the flattened list: Capital is 0, the Area group row is 1
        // and maps to no field, Land and Water are 2 and 3, and Growth is 4. Anything outside 0..4
        // gives null.
        QTest::newRow("plain field") << 0 << "Capital";
        QTest::newRow("group row") << 1 << "";
        QTest::newRow("first sub-field") << 2 << "Land";
        QTest::newRow("second sub-field") << 3 << "Water";
        QTest::newRow("field after the group") << 4 << "Growth";
        QTest::newRow("past the end") << 5 << "";
        QTest::newRow("before the start") << -1 << "";
    }

    void rowsMapToTheirFields()
    {
        QFETCH(int, row);
        QFETCH(QString, field);
        // Builds Capital, then Area holding Land and Water, then Growth.
        clsFieldCol fields;
        fields.Add("Capital", "", 0);
        const auto area = fields.Add("Area", "", 0);
        area->Fields()->Add("Land", "", 0);
        area->Fields()->Add("Water", "", 0);
        fields.Add("Growth", "", 0);
        const auto found = fieldOfRow(fields, row);
        // A null result is compared as an empty name, which is how the rows expecting "" are
        // checked.
        QCOMPARE(found ? found->Name : QString(), field);
    }
};

QTEST_GUILESS_MAIN(CountryToolsTest)
#include "CountryToolsTest.moc"
