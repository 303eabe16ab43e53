#include "core/data/CountryListReader.h"
#include "tools/columns/ColumnCatalog.h"
#include "tools/columns/UnitChooser.h"
#include "tools/columns/ValueConverter.h"
#include "tools/factbook/HtmlText.h"
#include "tools/files/ImportError.h"
#include "tools/import/FactbookImporter.h"
#include "tools/output/DatabaseWriter.h"
#include "tools/output/FlagMatcher.h"
#include "tools/output/StagedOutput.h"
#include "tools/output/TemplateWriter.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

class UnitChooserTest : public QObject
{
    Q_OBJECT

private slots:
    void unitChoice_data();
    void unitChoice();
    void belowResolutionText_data();
    void belowResolutionText();
};

void UnitChooserTest::unitChoice_data()
{
    QTest::addColumn<QList<Unit>>("units");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("trailer");
    QTest::addColumn<int>("precision");
    const QList<Unit> money{{1, ""}, {1e3, "thousand"}, {1e6, "million"}, {1e9, "billion"}, {1e12, "trillion"}};
    const QList<Unit> energy{{1, "kWh"}, {1e3, "thousand kWh"}, {1e6, "million kWh"}, {1e9, "billion kWh"}};
    const QList<Unit> people{{1, "people"}};
    const QList<Unit> ratio{{1, "male(s)/female"}};
    const QList<Unit> percent{{1, "%"}};
    // A value that cannot show at the chosen decimals is stored as "<1"
    // rather than widen the large ones past seven digits or pad them.
    QTest::newRow("small beside large: below the resolution")
            << money << QList<double>{430800, 3.251e12} << 0 << "billion" << 0;
    // The fewest digits that keep every digit the data give: "1,054 billion kWh".
    QTest::newRow("fewest digits") << energy << QList<double>{1.054e12} << 0 << "billion kWh" << 0;
    QTest::newRow("no larger unit") << people << QList<double>{48, 7256490011} << 0 << "people" << 0;
    QTest::newRow("9,999,999 still fits") << money << QList<double>{9999999} << 0 << "" << 0;
    QTest::newRow("ten million") << money << QList<double>{1e7} << 0 << "million" << 0;
    QTest::newRow("a decimal rather than eight digits") << money << QList<double>{9999999.6} << 0 << "" << 1;
    QTest::newRow("the least decimals") << percent << QList<double>{0.5, 100} << 2 << "%" << 2;
    QTest::newRow("decimals from the smallest") << percent << QList<double>{0.01, -2.95} << 0 << "%" << 2;
    QTest::newRow("zero needs none") << money << QList<double>{0, 5e6} << 0 << "million" << 0;
    QTest::newRow("two decimals where most have them")
            << ratio << QList<double>{1.05, 0.98, 1.1} << 0 << "male(s)/female" << 2;
    // Two zero decimals on a quarter of the values would pad the column.
    QTest::newRow("not padded") << percent << QList<double>{12.25, 40.5, 50.5, 60} << 0 << "%" << 1;
    QTest::newRow("tiny beside huge, not padded")
            << money << QList<double>{17.42e12, 29730} << 0 << "billion" << 0;
    // 0.0297 at two decimals would keep one digit on every value: coarse.
    QTest::newRow("not coarse") << percent << QList<double>{0.0297, 0.0451, 0.0123} << 0 << "%" << 3;
    QTest::newRow("at most three decimals") << percent << QList<double>{0.00012, 0.5} << 0 << "%" << 1;
    QTest::newRow("no values") << money << QList<double>{} << 1 << "" << 1;
}

void UnitChooserTest::unitChoice()
{
    QFETCH(QList<Unit>, units);
    QFETCH(QList<double>, values);
    QFETCH(int, minimum);
    QFETCH(QString, trailer);
    QFETCH(int, precision);
    const UnitChoice choice = UnitChooser::choose(units, values, minimum);
    QCOMPARE(choice.unit.trailer, trailer);
    QCOMPARE(choice.precision, precision);
    // At most three decimals; no padded or coarse column; none wider than
    // seven digits unless no larger unit is left; no non-zero value shown as
    // zero: it is below the resolution and stored as a text that says so.
    QVERIFY(choice.precision <= 3);
    QVERIFY(!choice.reading.isCoarse());
    QVERIFY(!choice.reading.isPadded() || choice.precision == minimum);
    for (const double value : values) {
        const double exact = std::fabs(value) / choice.unit.factor;
        const QString shown = QString::number(exact, 'f', choice.precision);
        QVERIFY2(shown.section(u'.', 0, 0).size() <= 7 || choice.unit.trailer == units.last().trailer,
                 qPrintable(shown));
        if (value != 0 && shown.toDouble() == 0)
            QVERIFY2(UnitChooser::belowResolution(value / choice.unit.factor, choice.precision),
                     qPrintable(shown));
    }
}

void UnitChooserTest::belowResolutionText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    QTest::newRow("three decimals") << 0.0004 << 3 << "<0.001";
    QTest::newRow("none") << 0.3 << 0 << "<1";
    QTest::newRow("below zero") << -0.004 << 2 << ">-0.01";
}

void UnitChooserTest::belowResolutionText()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QVERIFY(UnitChooser::belowResolution(value, precision));
    QVERIFY(!UnitChooser::belowResolution(value * 2, precision));
    QCOMPARE(UnitChooser::belowResolutionText(value, precision), text);
}

QTEST_GUILESS_MAIN(UnitChooserTest)
#include "UnitChooserTest.moc"
