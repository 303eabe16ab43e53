/*
 * Unit tests, written with Qt Test, for tick generation, axis fitting, bubble radii, label
 * placement, choropleth break rounding and the readers for the region and year tables. Each slot
 * ending in _data declares columns and rows. QTest then runs the slot with the same name once per
 * row, and that slot pulls the row's values with QFETCH. The database tests each build a fresh
 * file in their own QTemporaryDir, so they share no state and can run in any order.
 */
#include "core/chart/AxisScale.h"
#include "core/chart/BubbleSizes.h"
#include "core/chart/LabelLayout.h"
#include "core/chart/NiceTicks.h"
#include "core/data/engine/Database.h"
#include "core/data/readers/RegionReader.h"
#include "core/data/readers/YearReader.h"
#include "core/map/ChoroplethClasses.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Registers QList<double> as a metatype so it can serve as an addColumn type and be read back with
// QFETCH.
Q_DECLARE_METATYPE(QList<double>)

class ChartScaleTest : public QObject
{
    Q_OBJECT

private slots:
    // Rows pair a data range with the ticks expected around it. For example, 53.2..89.5 widens to
    // 50..90 in steps of 10. Degenerate ranges still get an axis: 5..5 becomes 2..8 in steps of 1,
    // and 0..0 becomes -1..1 in steps of 0.5.
    void linearTicks_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QList<double>>("ticks");
        QTest::newRow("life expectancy") << 53.2 << 89.5 << QList<double>{50, 60, 70, 80, 90};
        QTest::newRow("from zero") << 0.0 << 97.0 << QList<double>{0, 20, 40, 60, 80, 100};
        QTest::newRow("negative") << -3.4 << 7.9 << QList<double>{-5, -2.5, 0, 2.5, 5, 7.5, 10};
        QTest::newRow("all negative") << -80.0 << -12.0 << QList<double>{-80, -60, -40, -20, 0};
        QTest::newRow("tiny") << 0.0001 << 0.00042 << QList<double>{0.0001, 0.0002, 0.0003, 0.0004, 0.0005};
        QTest::newRow("1e12") << 2.0e11 << 1.0e12 << QList<double>{2e11, 4e11, 6e11, 8e11, 1e12};
        QTest::newRow("all equal") << 5.0 << 5.0 << QList<double>{2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("zero only") << 0.0 << 0.0 << QList<double>{-1, -0.5, 0, 0.5, 1};
        QTest::newRow("fractions") << 0.1 << 0.7 << QList<double>{0, 0.2, 0.4, 0.6, 0.8};
    }
    void linearTicks()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QList<double>, ticks);
        const Ticks got = NiceTicks::linear(min, max);
        QCOMPARE(got.values.size(), ticks.size());
        // The tolerance is relative, 1e-12 of the expected tick, so that small floating drift in
        // values like 0.0003 or 8e11 passes. The 1e-300 term only matters for an expected zero,
        // which must then come out as zero in effect.
        for (qsizetype i = 0; i < ticks.size(); ++i)
            QVERIFY2(std::fabs(got.values[i] - ticks[i]) <= std::fabs(ticks[i]) * 1e-12 + 1e-300,
                     qPrintable(QString::number(got.values[i], 'g', 17)));
        // The range covers the data, and the ticks span exactly the range.
        QVERIFY(got.lower <= min && got.upper >= max);
        // Besides covering the data, the first and last ticks must be the range ends themselves,
        // so an axis drawn from lower to upper starts and ends on a tick.
        QCOMPARE(got.values.first(), got.lower);
        QCOMPARE(got.values.last(), got.upper);
    }

    // A NaN or infinite bound yields no ticks at all rather than a partial or endless list.
    void notFiniteGivesNoTicks()
    {
        QVERIFY(NiceTicks::linear(0, std::nan("")).values.isEmpty());
        QVERIFY(NiceTicks::linear(-INFINITY, 1).values.isEmpty());
    }

    // With many decades, only powers of ten are expected, as in 48..1.41e9 giving 10..1e10. With
    // few decades, 2 and 5 multiples are added between them, so 700..13000 gives 100, 200, 500 and
    // so on up to 1e5. A single value 5 still gets the decade 1..10.
    void logarithmicTicks_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QList<double>>("ticks");
        QTest::newRow("people") << 48.0 << 1.41e9
                                << QList<double>{10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
        QTest::newRow("few decades, 2 and 5 between")
                << 700.0 << 13000.0 << QList<double>{100, 200, 500, 1000, 2000, 5000, 1e4, 2e4, 5e4, 1e5};
        QTest::newRow("one value") << 5.0 << 5.0 << QList<double>{1, 2, 5, 10};
        QTest::newRow("a power of ten") << 10.0 << 1000.0 << QList<double>{10, 20, 50, 100, 200, 500, 1000};
    }
    void logarithmicTicks()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QList<double>, ticks);
        const Ticks got = NiceTicks::logarithmic(min, max);
        QCOMPARE(got.values.size(), ticks.size());
        // All expected log ticks are positive, so a purely relative tolerance is enough here.
        for (qsizetype i = 0; i < ticks.size(); ++i)
            QVERIFY2(std::fabs(got.values[i] - ticks[i]) <= ticks[i] * 1e-12,
                     qPrintable(QString::number(got.values[i], 'g', 17)));
    }

    // Asking for a logarithmic fit must fall back to linear when any value is zero or negative, or
    // when the list is empty.
    void logarithmicAxisRefusesWhatIsNotPositive_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("refused");
        QTest::newRow("all positive") << QList<double>{0.5, 3, 1e9} << false;
        QTest::newRow("a zero") << QList<double>{0, 3, 1e9} << true;
        QTest::newRow("a negative") << QList<double>{-2.5, 3} << true;
        QTest::newRow("none") << QList<double>{} << true;
    }
    void logarithmicAxisRefusesWhatIsNotPositive()
    {
        QFETCH(QList<double>, values);
        QFETCH(bool, refused);
        const AxisScale scale = AxisScale::fit(values, AxisScale::Kind::Logarithmic);
        QCOMPARE(AxisScale::allPositive(values), !refused);
        QCOMPARE(scale.kind(), refused ? AxisScale::Kind::Linear : AxisScale::Kind::Logarithmic);
        // The note is empty exactly when the requested kind was honoured. The "above zero" wording
        // is only checked when there were values to blame.
        QCOMPARE(scale.note().isEmpty(), !refused);
        if (refused && !values.isEmpty())
            QVERIFY2(scale.note().contains("above zero"), qPrintable(scale.note()));
    }

    // The expected fractions imply that the linear fit of {1, 100} spans 0..100, since 50 maps to
    // 0.5. The log fit spans 1..100, where 10 is one decade of two, so it also maps to 0.5.
    void fractionsAlongTheAxis_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("fraction");
        QTest::newRow("linear middle") << int(AxisScale::Kind::Linear) << 50.0 << 0.5;
        QTest::newRow("linear end") << int(AxisScale::Kind::Linear) << 100.0 << 1.0;
        QTest::newRow("log one decade of two") << int(AxisScale::Kind::Logarithmic) << 10.0 << 0.5;
        QTest::newRow("log top") << int(AxisScale::Kind::Logarithmic) << 100.0 << 1.0;
    }
    void fractionsAlongTheAxis()
    {
        QFETCH(int, kind);
        QFETCH(double, value);
        QFETCH(double, fraction);
        const AxisScale scale = AxisScale::fit({1, 100}, AxisScale::Kind(kind));
        QVERIFY(std::fabs(scale.fraction(value) - fraction) < 1e-9);
        // valueAt must invert fraction, checked relative to the value so both scales are held to
        // the same precision.
        QVERIFY(std::fabs(scale.valueAt(fraction) - value) < 1e-9 * value);
    }

    // Bubble area follows the value, so the radius grows with its square root. Here 400 is the
    // largest value and maps to 40. For 100, 100/400 = 0.25, whose root 0.5 gives 20. For 4, 0.01
    // gives 0.1 and so 4. Tiny, zero and negative values clamp to the minimum 2, and values above
    // the largest clamp to 40.
    void bubbleAreasFollowTheValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("radius");
        QTest::newRow("the largest") << 400.0 << 40.0;
        QTest::newRow("a quarter: half the radius") << 100.0 << 20.0;
        QTest::newRow("a hundredth: a tenth") << 4.0 << 4.0;
        QTest::newRow("tiny: kept visible") << 0.0004 << 2.0;
        QTest::newRow("zero") << 0.0 << 2.0;
        QTest::newRow("negative") << -5.0 << 2.0;
        QTest::newRow("beyond the largest") << 1600.0 << 40.0;
    }
    void bubbleAreasFollowTheValues()
    {
        QFETCH(double, value);
        QFETCH(double, radius);
        QCOMPARE(BubbleSizes::radius(value, 400.0, 40.0, 2.0), radius);
    }

    // Each entry gives an anchor point, a label size and a third number. The expected left edge of
    // 100 + 2 + Gap shows that number is added to the gap between the point and its label.
    void labelsDoNotCoverEachOther()
    {
        const QRectF bounds(0, 0, 200, 100);
        const QSizeF size(40, 10);
        // Three points close together: the first label goes right, the
        // second above, the third somewhere free, none overlapping.
        const QList<std::optional<QRectF>> placed =
                LabelLayout::place({{{100, 50}, size, 2}, {{102, 50}, size, 2}, {{104, 50}, size, 2}}, bounds);
        QCOMPARE(placed.size(), 3);
        QVERIFY(placed[0] && placed[1] && placed[2]);
        QCOMPARE(placed[0]->left(), 100 + 2 + LabelLayout::Gap);
        QVERIFY(!placed[0]->intersects(*placed[1]));
        QVERIFY(!placed[0]->intersects(*placed[2]));
        QVERIFY(!placed[1]->intersects(*placed[2]));
        for (const auto &rect : placed)
            QVERIFY(bounds.contains(*rect));
        // No room at all: left out rather than drawn over another.
        const auto crowded = LabelLayout::place({{{5, 5}, QSizeF(300, 10), 0}}, bounds);
        // A label 300 wide cannot fit in bounds 200 wide anywhere, so its slot comes back empty
        // instead of holding a clipped rectangle.
        QVERIFY(!crowded[0]);
    }

    // The choropleth's class breaks are the roundest numbers between classes.
    void roundBreaks_data()
    {
        // The round value must lie between low and high, inclusive of both. In 99..100 it is 100
        // itself, equal ends return that value, and a narrow gap like 0.12..0.125 needs three
        // decimals to give 0.121.
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("round");
        QTest::newRow("people") << 48.0 << 105711.0 << 1e5;
        QTest::newRow("millions") << 1.9e6 << 2.3e6 << 2e6;
        QTest::newRow("close together") << 0.12 << 0.125 << 0.121;
        QTest::newRow("negative") << -5.5 << -2.0 << -5.0;
        QTest::newRow("equal") << 7.0 << 7.0 << 7.0;
        QTest::newRow("the upper end itself") << 99.0 << 100.0 << 100.0;
    }
    void roundBreaks()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, round);
        QCOMPARE(ChoroplethClasses::roundBetween(low, high), round);
    }

    // The file holds only an unrelated country table. Each reader must return empty results
    // instead of failing when its table is absent. TestDatabase helpers signal success with an
    // empty error string.
    void databasesWithoutTheTablesHaveNone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("old.mdb");
        QCOMPARE(TestDatabase::create(path, "create table tbl_Country (Id LONG, CountryNameShort TEXT)"),
                 QString());
        Database db = Database::open(path);
        QVERIFY(RegionReader::byId(db).isEmpty());
        QVERIFY(YearReader::columns(db).isEmpty());
        QVERIFY(YearReader::years(db, 1, "Exports").isEmpty());
    }

    // The tables are created from the readers' own create statements, so the schema under test is
    // the one the readers expect. Year rows are inserted out of order, and one name contains an
    // apostrophe to exercise quoting.
    void regionsAndYearsAreRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("new.mdb");
        QCOMPARE(TestDatabase::exec(path, RegionReader::createStatement()), QString());
        QCOMPARE(TestDatabase::insert(path, RegionSchema::Table,
                                      {{1, "Europe"}, {2, "World"}, {3, "South Asia"}, {4, "Far Away"}}),
                 QString());
        QCOMPARE(TestDatabase::exec(path, YearReader::createStatement()), QString());
        QCOMPARE(TestDatabase::insert(path, YearSchema::Table,
                                      {{1, "Exports", 2023, 1.5},
                                       {1, "Exports", 2021, 1.25},
                                       {1, "Exports", 2022, 1.0},
                                       {1, "It's quoted", 2020, 7.0},
                                       {3, "Exports", 2023, 9.0}}),
                 QString());
        Database db = Database::open(path);
        const QHash<qint32, QString> regions = RegionReader::byId(db);
        QCOMPARE(regions.value(3), "South Asia");
        // The Factbook's own order, unknown names last.
        QCOMPARE(RegionReader::names(regions), QStringList({"Europe", "South Asia", "World", "Far Away"}));
        // Each name appears once even though Exports has several rows, and the years come back
        // sorted ascending whatever the insertion order. Region 2 has no rows, so its list is
        // empty.
        QCOMPARE(YearReader::columns(db), QStringList({"Exports", "It's quoted"}));
        QCOMPARE(YearReader::years(db, 1, "Exports"), QList<YearValue>({{2021, 1.25}, {2022, 1.0}, {2023, 1.5}}));
        QCOMPARE(YearReader::years(db, 1, "It's quoted"), QList<YearValue>({{2020, 7.0}}));
        QVERIFY(YearReader::years(db, 2, "Exports").isEmpty());
    }
};

// Builds main without an application object, since none of these tests needs an event loop or
// widgets.
QTEST_APPLESS_MAIN(ChartScaleTest)
#include "ChartScaleTest.moc"
