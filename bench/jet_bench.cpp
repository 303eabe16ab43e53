#include "core/data/engine/Database.h"
#include "core/data/engine/PlainText.h"
#include "core/data/engine/jet/JetReader.h"
#include "core/data/engine/jet/JetTableCache.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The data side of a list load or a page build on a Jet file against the same
// work on an SQLite file holding the same table: the first open, which runs
// the helper, and the later ones, which the table cache serves.
namespace {

QString jetFolder()
{
    const QString shared = qEnvironmentVariable("KARTAVIA_SHARED_FIXTURES");
    return shared.isEmpty() ? QStringLiteral(KARTAVIA_JET_FIXTURES) : shared + QStringLiteral("/jet");
}

const QString Table = QStringLiteral("MSP_PROJECTS");
const QString PageQuery = QStringLiteral("select * from MSP_PROJECTS where PROJ_ID = 1");

// What a page build asks of the data layer: the row, then every column's
// type code and plain text form.
int readPage(const QString &path, const QStringList &columns)
{
    Database db = Database::open(path);
    Recordset rs = db.openRecordset(PageQuery);
    int characters = 0;
    for (const QString &column : columns) {
        const int type = rs.fieldType(column);
        characters += plainTextForm(rs.fieldValue(column), type).size();
    }
    return characters;
}

} // namespace

class JetBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString source = jetFolder() + QStringLiteral("/test2V1997.mdb");
        if (!QFile::exists(source))
            QSKIP("The shared Jet test files are absent; set KARTAVIA_SHARED_FIXTURES.");
        QVERIFY(m_dir.isValid());
        m_jet = m_dir.filePath(QStringLiteral("kartavia.mdb"));
        QVERIFY(QFile::copy(source, m_jet));
        QVERIFY(QFile::setPermissions(m_jet, QFile::ReadOwner | QFile::WriteOwner));

        // The same table in an SQLite file, read through the helper once.
        const std::optional<JetTable> table = JetReader(JetReader::installedProgram()).readTable(m_jet, Table);
        QVERIFY(table);
        for (const JetColumn &column : table->columns)
            m_columns << column.name;
        m_sqlite = m_dir.filePath(QStringLiteral("kartavia.db"));
        QFile out(m_sqlite);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(jetTableImage(*table, Table));
    }

    void firstOpen_data()
    {
        QTest::addColumn<bool>("jet");
        QTest::newRow("SQLite") << false;
        QTest::newRow("Jet, helper run") << true;
    }

    // Each round gives the Jet file a new modification time, so the cache
    // has no entry for it and the helper runs.
    void firstOpen()
    {
        QFETCH(bool, jet);
        int characters = 0;
        qint64 round = 0;
        QBENCHMARK {
            if (jet) {
                QFile file(m_jet);
                file.open(QIODevice::ReadWrite);
                file.setFileTime(QDateTime::fromMSecsSinceEpoch(1'000'000'000'000 + ++round * 1000),
                                 QFileDevice::FileModificationTime);
            }
            characters = readPage(jet ? m_jet : m_sqlite, m_columns);
        }
        QVERIFY(characters > 300);
    }

    void cachedPageBuild_data()
    {
        QTest::addColumn<bool>("jet");
        QTest::newRow("SQLite") << false;
        QTest::newRow("Jet, from the cache") << true;
    }

    void cachedPageBuild()
    {
        QFETCH(bool, jet);
        const QString path = jet ? m_jet : m_sqlite;
        const int expected = readPage(path, m_columns);
        int characters = 0;
        QBENCHMARK {
            characters = readPage(path, m_columns);
        }
        QCOMPARE(characters, expected);
    }

    // The viewer's side of a first open for a table of a country file's size,
    // which the small shared files cannot show: the rows made into the
    // in-memory table that the queries then run on.
    void countrySizedImage()
    {
        JetTable table{QStringLiteral("tbl_Country"), {}, {}};
        for (int c = 0; c < 150; ++c)
            table.columns.append({QStringLiteral("Fact %1").arg(c), c % 3 == 0 ? 10 : 7});
        for (int r = 0; r < 260; ++r) {
            QVariantList row;
            for (int c = 0; c < 150; ++c)
                row.append(c % 3 == 0 ? QVariant(QStringLiteral("some words about country %1").arg(r))
                                      : QVariant(r * 1234.5 + c));
            table.rows.append(row);
        }
        qsizetype size = 0;
        QBENCHMARK {
            size = jetTableImage(table, table.name).size();
        }
        QVERIFY(size > 260 * 150 * 8);
    }

private:
    QTemporaryDir m_dir;
    QString m_jet;
    QString m_sqlite;
    QStringList m_columns;
};

QTEST_GUILESS_MAIN(JetBench)
#include "jet_bench.moc"
