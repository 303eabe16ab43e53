/*
 * Checks that Jet and ACE database files open through the same Database and Recordset interface as
 * SQLite ones. The format is told from the first bytes, each column type shows its DAO code and
 * plain text, list and page queries run unchanged, and a missing table fails just as for SQLite.
 * Damaged files and misbehaving helper programs must end in a named error, with the file untouched
 * and no helper process left. The whole case runs in a British locale set in initTestCase and
 * restored in cleanupTestCase, and JetTableCache is driven by a loader lambda.
 */
#include "core/data/DaoType.h"
#include "core/data/engine/DataError.h"
#include "core/data/engine/Database.h"
#include "core/data/engine/DatabaseFormat.h"
#include "core/data/engine/PlainText.h"
#include "core/data/engine/jet/JetReader.h"
#include "core/data/engine/jet/JetTableCache.h"
#include "support/ErrorOf.h"
#include "support/SharedFixtures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

QString jetFixture(const QString &name)
{
    return SharedFixtures::jet(name);
}

// Each test that opens a fixture starts with this, keyed on testV1997.mdb.
#define REQUIRE_JET_FIXTURES() REQUIRE_JET_FIXTURE(QStringLiteral("testV1997.mdb"))

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which then fails the comparisons it is used in.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray randomBytes(int size, quint32 seed)
{
    // A fixed seed gives the same bytes on every run, so a damaged-file row is the same file each
    // time; bounded(256) yields 0 to 255.
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(seed);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// The type code and plain text form of a column of the recordset's row.
QString shown(const Recordset &rs, const QString &column)
{
    // For a Text value 'abc' of code 10 the result is '10 abc'; a null value leaves only the code
    // and a space.
    return QString::number(rs.fieldType(column)) + QLatin1Char(' ')
            + plainTextForm(rs.fieldValue(column), rs.fieldType(column));
}

// Processes whose command line holds argument.
int processesWith(const QString &argument)
{
    int found = 0;
    // Each /proc/<pid>/cmdline is split at its NUL separators and must hold the argument as one
    // whole word; entries that are not processes read as empty and match nothing.
    const QByteArray wanted = argument.toLocal8Bit();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QList<QByteArray> words = bytesOf(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0');
        if (words.contains(wanted))
            ++found;
    }
    return found;
}

const QString listQuery =
        QStringLiteral("select Id, CountryNameShort, CountryNameLong from tbl_Country order by CountryNameShort");

} // namespace

class JetDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formatByFirstBytes_data();
    void formatByFirstBytes();
    void everyColumnType_data();
    void everyColumnType();
    void memoAndNonAsciiText_data();
    void memoAndNonAsciiText();
    void queriesRunUnchanged();
    void missingTableAsForSqlite();
    void damagedFiles_data();
    void damagedFiles();
    void misbehavingHelper_data();
    void misbehavingHelper();
    void cacheKeepsTablesUntilTheFileChanges();

private:
    // Shared by every test of the case; each test writes files under a name of its own in it.
    QLocale m_previous;
    QTemporaryDir m_dir;
};

void JetDatabaseTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previous = QLocale();
    // A locale whose short date shows the whole year.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void JetDatabaseTest::cleanupTestCase()
{
    QLocale::setDefault(m_previous);
}

void JetDatabaseTest::formatByFirstBytes_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("format");
    // The engine's name is expected after these four bytes; the 'name at offset 0' row shows that
    // the name alone is not enough.
    const QByteArray jetStart("\x00\x01\x00\x00", 4);
    QTest::newRow("SQLite") << QByteArray("SQLite format 3\0rest", 20) << int(DatabaseFormat::Sqlite);
    // An empty file counts as SQLite, which missingTableAsForSqlite relies on.
    QTest::newRow("empty") << QByteArray() << int(DatabaseFormat::Sqlite);
    QTest::newRow("Jet 3") << jetStart + "Standard Jet DB" + QByteArray(1, '\0') << int(DatabaseFormat::Jet);
    QTest::newRow("Jet 4") << jetStart + "Standard Jet DB" + QByteArray("\0\x01", 2) << int(DatabaseFormat::Jet);
    QTest::newRow("ACE") << jetStart + "Standard ACE DB" << int(DatabaseFormat::Jet);
    QTest::newRow("name cut short") << jetStart + "Standard Jet" << int(DatabaseFormat::Unknown);
    QTest::newRow("name at offset 0") << QByteArray("Standard Jet DB") << int(DatabaseFormat::Unknown);
    // The SQLite header needs its NUL after 'format 3'; without it the bytes are Unknown.
    QTest::newRow("SQLite without its NUL") << QByteArray("SQLite format 3") << int(DatabaseFormat::Unknown);
    // 64 random bytes from seed 7, the same on every run.
    QTest::newRow("random") << randomBytes(64, 7) << int(DatabaseFormat::Unknown);
}

void JetDatabaseTest::formatByFirstBytes()
{
    QFETCH(QByteArray, header);
    QFETCH(int, format);
    QCOMPARE(int(databaseFormatOf(header)), format);
}

void JetDatabaseTest::everyColumnType_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // DAO code, then the plain text form, of both rows of Table1.
    QTest::newRow("Text(50)") << "A"
                              << "10 a"
                              << "10 abcdefg";
    QTest::newRow("Text(100)") << "b"
                               << "10 b"
                               << "10 hijklmnop";
    QTest::newRow("Byte") << "C"
                          << "2 0"
                          << "2 2";
    QTest::newRow("Integer") << "D"
                             << "3 0"
                             << "3 222";
    QTest::newRow("Long") << "E"
                          << "4 0"
                          << "4 333333333";
    QTest::newRow("Double") << "F"
                            << "7 0"
                            << "7 444.555";
    // In the British locale the short date is dd/MM/yyyy with the whole year, and a midnight time
    // is left off.
    QTest::newRow("DateTime") << "G"
                              << "8 12/12/1981"
                              << "8 21/09/1974";
    QTest::newRow("Currency") << "H"
                              << "5 0"
                              << "5 3.5";
    QTest::newRow("Boolean") << "I"
                             << "1 False"
                             << "1 True";
}

void JetDatabaseTest::everyColumnType()
{
    REQUIRE_JET_FIXTURES();
    QFETCH(QString, column);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Database db = Database::open(jetFixture(QStringLiteral("testV1997.mdb")));
    // Ordered by A, the row with 'a' comes before 'abcdefg'; the table has exactly two rows, as
    // the eof check shows.
    Recordset rs = db.openRecordset(QStringLiteral("select * from table1 order by A"));
    QCOMPARE(shown(rs, column), first);
    rs.moveNext();
    QCOMPARE(shown(rs, column), second);
    rs.moveNext();
    QVERIFY(rs.eof());
}

void JetDatabaseTest::memoAndNonAsciiText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    const QString memo = QStringLiteral(
            "12 Jon Iles this is a a vawesrasoih aksdkl fas dlkjflkasjd flkjaslkdjflkajlksj dfl lkasjdf "
            "lkjaskldfj "
            "lkas dlk lkjsjdfkl; aslkdf lkasjkldjf lka skldf lka sdkjfl;kasjd falksjdfljaslkdjf laskjdfk jalskjd "
            "flkj aslkdjflkjkjasljdflkjas jf;lkasjd fjkas dasdf asd fasdf asdf asdmhf lksaiyudfoi "
            "jasodfj902384jsdf9 "
            "aw90se fisajldkfj lkasj dlkfslkd jflksjadf as");
    // The Jet 3 and the Jet 4 file hold the same values.
    for (const QString &file : {QStringLiteral("test2V1997.mdb"), QStringLiteral("test2V2000.mdb")}) {
        // Row names join the file and the case, for example 'test2V1997.mdb empty memo'.
        const auto row = [&](const char *name, const QString &column, const QString &expected) {
            QTest::addRow("%s %s", qPrintable(file), name) << file << column << expected;
        };
        row("memo on long-value pages", "PROJ_PROP_AUTHOR", memo);
        row("empty memo", "PROJ_PROP_KEYWORDS", "12 ");
        row("non-ASCII text", "PROJ_OPT_CURRENCY_SYMBOL", QStringLiteral("10 \u00a3"));
        row("text", "PROJ_NAME", "10 Project1");
        row("short memo", "PROJ_INFO_CAL_NAME", "12 Standard");
        row("long", "PROJ_OPT_MINUTES_PER_WEEK", "4 2400");
        row("integer", "PROJ_OPT_DUR_ENTRY_FMT", "3 7");
        row("double", "PROJ_OPT_DEF_OVT_RATE", "7 0");
        // A time other than midnight is shown after the date as HH:mm.
        row("date and time", "PROJ_INFO_CURRENT_DATE", "8 03/02/2006 08:00");
        // A null date and an OLE object show only their code and a space.
        row("null date", "PROJ_INFO_STATUS_DATE", "8 ");
        row("boolean", "PROJ_OPT_CALC_ACT_COSTS", "1 True");
        row("OLE object", "RESERVED_BINARY_DATA", "11 ");
    }
}

void JetDatabaseTest::memoAndNonAsciiText()
{
    REQUIRE_JET_FIXTURES();
    QFETCH(QString, file);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    Database db = Database::open(jetFixture(file));
    Recordset rs = db.openRecordset(QStringLiteral("select * from MSP_PROJECTS where PROJ_ID = 1"));
    QVERIFY(!rs.eof());
    QCOMPARE(shown(rs, column), expected);
}

void JetDatabaseTest::queriesRunUnchanged()
{
    REQUIRE_JET_FIXTURES();
    const QString path = jetFixture(QStringLiteral("testV1997.mdb"));
    // The file's bytes before any query; the test's last check compares against them to show that
    // reading changed nothing.
    const QByteArray before = bytesOf(path);
    Database db = Database::open(path);

    // The list's kind of query: chosen columns, ordered without regard to case.
    Recordset list = db.openRecordset(QStringLiteral("select E, A, B from Table1 order by B desc"));
    QStringList names;
    for (; !list.eof(); list.moveNext())
        names << list.fieldValue(QStringLiteral("a")).toString();
    QCOMPARE(names, (QStringList{"abcdefg", "a"}));
    // 'ABCDEFG' matches the stored 'abcdefg', so text equality ignores case too.
    Recordset nocase = db.openRecordset(QStringLiteral("select count(*) as n from Table1 where A = 'ABCDEFG'"));
    QCOMPARE(nocase.fieldValue(QStringLiteral("n")), QVariant(qlonglong(1)));

    // The page's kind: every column of the row with one key, none for another.
    Recordset page =
            db.openRecordset(QStringLiteral("select * from Table1 where E = ") + QString::number(333333333));
    // E = 333333333 picks the second row, whose D is 222; after it the recordset is at eof.
    QCOMPARE(page.fieldValue(QStringLiteral("D")), QVariant(qlonglong(222)));
    page.moveNext();
    QVERIFY(page.eof());
    QVERIFY(db.openRecordset(QStringLiteral("select * from Table1 where E = 42")).eof());

    // Two tables of the file in one query.
    Recordset both = db.openRecordset(QStringLiteral("select count(*) as n from Table1, Table3"));
    // Table1 has two rows, so a cross join counting 0 shows that both tables are read and Table3
    // has no rows.
    QCOMPARE(both.fieldValue(QStringLiteral("n")), QVariant(qlonglong(0)));

    // An unknown column gives TooFewParameters, and a write is refused as EngineError.
    QCOMPARE(errorOf([&] { db.openRecordset(QStringLiteral("select Nope from Table1")); }).number(),
             DataErrorNumber::TooFewParameters);
    QCOMPARE(errorOf([&] { db.openRecordset(QStringLiteral("delete from Table1")); }).number(),
             DataErrorNumber::EngineError);
    // A recordset left open when its database closes is no longer usable.
    Recordset late = db.openRecordset(QStringLiteral("select * from Table1"));
    db.close();
    // eof on a recordset whose database is closed throws ObjectInvalid rather than reading.
    QCOMPARE(errorOf([&] { late.eof(); }).number(), DataErrorNumber::ObjectInvalid);
    QCOMPARE(bytesOf(path), before);
}

void JetDatabaseTest::missingTableAsForSqlite()
{
    REQUIRE_JET_FIXTURES();
    const QString sqlitePath = m_dir.filePath(QStringLiteral("empty.db"));
    QVERIFY(writeBytes(sqlitePath, QByteArray()));
    // An empty file opens as SQLite and has no tbl_Country; both Jet fixtures must give the same
    // number and the same description for it.
    const AppError sqlite = errorOf([&] { Database::open(sqlitePath).openRecordset(listQuery); });
    QCOMPARE(sqlite.number(), DataErrorNumber::TableNotFound);

    for (const char *file : {"testV1997.mdb", "test2V2000.mdb"}) {
        const AppError jet = errorOf([&] { Database::open(jetFixture(file)).openRecordset(listQuery); });
        QCOMPARE(jet.number(), sqlite.number());
        QCOMPARE(jet.description(), sqlite.description());
    }
}

void JetDatabaseTest::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Without the fixture no rows are added.
    if (!QFile::exists(jetFixture(QStringLiteral("testV1997.mdb"))))
        return;
    const QByteArray jet3 = bytesOf(jetFixture(QStringLiteral("testV1997.mdb")));
    const QByteArray jet4 = bytesOf(jetFixture(QStringLiteral("test2V2000.mdb")));
    // Going by the row names, a Jet 3 page is 2048 bytes and a Jet 4 page 4096. So 1000 bytes cut
    // the first page, 2048 end right after it, and 4096 × 3 = 12,288 bytes end after the Jet 4
    // catalog.
    QTest::newRow("Jet 3 cut inside its first page") << jet3.left(1000);
    QTest::newRow("Jet 3 cut after its first page") << jet3.left(2048);
    QTest::newRow("Jet 4 cut after its catalog") << jet4.left(4096 * 3);
    // The real header keeps the format Jet, while the random rest (seeds 3 and 4) must be caught
    // as damage.
    QTest::newRow("Jet 3 header, random bytes") << jet3.left(128) + randomBytes(128 * 1024, 3);
    QTest::newRow("Jet 4 header page, random bytes") << jet4.left(4096) + randomBytes(128 * 1024, 4);
}

void JetDatabaseTest::damagedFiles()
{
    REQUIRE_JET_FIXTURES();
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("damaged.mdb"));
    QVERIFY(writeBytes(path, bytes));
    const AppError error = errorOf([&] { Database::open(path).openRecordset(listQuery); });
    QCOMPARE(error.number(), DataErrorNumber::CorruptDatabase);
    // The message must name the file and the catalog, and reading must not have changed a byte of
    // it.
    QVERIFY2(error.description().contains(path) && error.description().contains(QStringLiteral("catalog")),
             qPrintable(error.description()));
    QCOMPARE(bytesOf(path), bytes);
}

void JetDatabaseTest::misbehavingHelper_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("told");
    // FAKE_JETREAD holds the path of the misbehaving helper, which takes its mode from the table
    // argument that readTable passes on.
    const QString fake = QStringLiteral(FAKE_JETREAD);
    // The expected texts follow the limits set below: 2 seconds from timeMs 2000, 1 MB from
    // streamBytes.
    QTest::newRow("hangs") << fake << "hang" << DataErrorNumber::CorruptDatabase << "longer than 2 seconds";
    QTest::newRow("crashes") << fake << "crash" << DataErrorNumber::CorruptDatabase << "stopped";
    QTest::newRow("eats memory") << fake << "eat" << DataErrorNumber::CorruptDatabase << "stopped";
    QTest::newRow("streams without end")
            << fake << "flood" << DataErrorNumber::CorruptDatabase << "larger than 1 MB";
    QTest::newRow("sends garbage") << fake << "garbage" << DataErrorNumber::CorruptDatabase << "ends early";
    QTest::newRow("says nothing") << fake << "quiet" << DataErrorNumber::CorruptDatabase << "ends early";
    // A helper path that does not exist must fail to start, giving CannotOpenFile, and not be
    // taken for a damaged file.
    QTest::newRow("is missing") << m_dir.filePath(QStringLiteral("no-such-helper")) << "quiet"
                                << DataErrorNumber::CannotOpenFile << "could not be started";
}

void JetDatabaseTest::misbehavingHelper()
{
    QFETCH(QString, program);
    QFETCH(QString, mode);
    QFETCH(int, number);
    QFETCH(QString, told);
    // A path of this run's own, by which the helper's process is found.
    const QString path = m_dir.filePath(QStringLiteral("%1.mdb").arg(mode));
    // The sanitizers need more address space than any limit allows.
    if (mode == QLatin1StringView("eat") && JetReader::defaultLimits().memoryBytes == 0)
        QSKIP("This build runs its helpers without a memory limit.");
    JetReader::Limits limits;
    limits.timeMs = 2000;
    // 256 << 20 is 268,435,456 bytes; the row uses 0 only when the build's defaults have no memory
    // limit either.
    limits.memoryBytes = JetReader::defaultLimits().memoryBytes ? qint64(256) << 20 : 0;
    limits.streamBytes = qint64(1) << 20;
    const AppError error = errorOf([&] { JetReader(program, limits).readTable(path, mode); });
    QCOMPARE(error.number(), number);
    QVERIFY2(error.description().contains(told), qPrintable(error.description()));

    // The helper is gone once the error is back, also when it ignored SIGTERM.
    QCOMPARE(processesWith(path), 0);
}

void JetDatabaseTest::cacheKeepsTablesUntilTheFileChanges()
{
    const QString path = m_dir.filePath(QStringLiteral("cached.mdb"));
    QVERIFY(writeBytes(path, "first"));
    QStringList loads;
    bool fail = false;
    // The loader records each table it is asked for, throws while fail is set, returns nothing for
    // 'none', and otherwise returns a table with one Long column Id holding 7.
    JetTableCache cache(
            [&](const QString &, const QString &table) -> std::optional<JetTable> {
                loads << table;
                if (fail)
                    throw AppError(DataErrorNumber::CorruptDatabase, QStringLiteral("damaged"));
                if (table == QLatin1StringView("none"))
                    return std::nullopt;
                return JetTable{table, {{QStringLiteral("Id"), DaoType::Long}}, {{QVariant(qlonglong(7))}}};
            },
            4);

    // 'TBL_country' is served from the 'tbl_Country' entry and the second 'none' from the
    // remembered absence, so the loader runs only twice.
    QVERIFY(cache.image(path, QStringLiteral("tbl_Country")));
    QVERIFY(cache.image(path, QStringLiteral("TBL_country")));
    QVERIFY(!cache.image(path, QStringLiteral("none")));
    QVERIFY(!cache.image(path, QStringLiteral("none")));
    QCOMPARE(loads, (QStringList{"tbl_Country", "none"}));

    // A new modification time, or a new size, makes a new entry.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The modification time moves back a day with the size unchanged; the next read loads
        // again, the third load.
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime));
    }
    QVERIFY(cache.image(path, QStringLiteral("tbl_Country")));
    // New, longer content while fail is set: the fourth load throws.
    QVERIFY(writeBytes(path, "second, longer"));
    fail = true;
    QCOMPARE(errorOf([&] { cache.image(path, QStringLiteral("tbl_Country")); }).number(),
             DataErrorNumber::CorruptDatabase);
    // A damaged file is remembered until it changes: no second run of the reader.
    fail = false;
    QCOMPARE(errorOf([&] { cache.image(path, QStringLiteral("tbl_Country")); }).number(),
             DataErrorNumber::CorruptDatabase);
    // Still four loads, because the remembered failure answered the second read.
    QCOMPARE(loads.size(), 4);
    QVERIFY(writeBytes(path, "third, longer still"));
    QVERIFY(cache.image(path, QStringLiteral("tbl_Country")));
    // Once the file changes again, the loader runs a fifth time and succeeds.
    QCOMPARE(loads.size(), 5);
}

QTEST_GUILESS_MAIN(JetDatabaseTest)
#include "JetDatabaseTest.moc"
