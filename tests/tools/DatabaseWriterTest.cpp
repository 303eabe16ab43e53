/*
 * Writes five rows whose short names differ in case through DatabaseWriter into a new file under
 * the fixture's output folder, then reads them back with SQL. Ordering by CountryNameShort must
 * ignore case, and so must an equality test against a lower-case literal. init calls the fixture's
 * prepare before each test.
 */
#include "ImporterFixture.h"
#include "tools/ColumnSpec.h"
#include "tools/DatabaseWriter.h"

#include <QDir>
#include <QTest>

using namespace ImporterTesting;

// Tests of the database the importer writes: its collation.
class DatabaseWriterTest : public QObject, protected ImporterFixture
{
    Q_OBJECT

private slots:
    void init() { prepare(); }
    void shortNameCollationIgnoresCase();
};

void DatabaseWriterTest::shortNameCollationIgnoresCase()
{
    ColumnSpec capital;
    capital.name = QStringLiteral("Capital");
    QList<CountryRow> rows;
    // The names are given out of order and in mixed case, so a sort by byte value would put
    // "Delta", "Gamma" and "NONE" before "alpha".
    for (const char *name : {"beta", "Gamma", "alpha", "Delta", "NONE"}) {
        CountryRow row;
        row.id = static_cast<qint32>(rows.size()) + 1;
        row.shortName = QString::fromLatin1(name);
        row.longName = row.shortName;
        row.values << QVariant();
        rows << row;
    }
    const QString path = m_output.filePath(QStringLiteral("names.mdb"));
    QDir().mkpath(m_output.path());
    DatabaseWriter(path).write({capital}, rows);

    QStringList order;
    for (const QStringList &row :
         query(path, "select Id, CountryNameShort, CountryNameLong from tbl_Country order by CountryNameShort"))
        order << row.value(1);
    // Case-blind order. The match on 'none' below must find the fifth row, whose name is stored as
    // "NONE".
    QCOMPARE(order, QStringList({"alpha", "beta", "Delta", "Gamma", "NONE"}));
    QCOMPARE(query(path, "select Id from tbl_Country where CountryNameShort = 'none'"),
             QList<QStringList>{{"5"}});
}

QTEST_GUILESS_MAIN(DatabaseWriterTest)
#include "DatabaseWriterTest.moc"
