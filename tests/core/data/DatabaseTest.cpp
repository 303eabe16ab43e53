/*
 * Exercises the read-only Database and Recordset layer against a real database file. init builds a
 * fresh file with one table of every declared type and five rows before each test. The tests then
 * open it with Database::open, run queries with openRecordset, and walk rows with eof, moveNext,
 * fieldValue and fieldType. Failures are caught by errorOf as AppError values and checked by
 * DataErrorNumber and description text. Many tests also prove that reading leaves the folder
 * unchanged: they list its entries, hash the file, compare modification times or take
 * FolderSnapshot copies before and after, including when journal or log files were left by a
 * writer.
 */
#include "core/data/DaoType.h"
#include "core/data/engine/DataError.h"
#include "core/data/engine/Database.h"
#include "support/ErrorOf.h"
#include "support/FolderSnapshot.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The short name column is declared COLLATE NOCASE, so this order ignores letter case.
const QString listQuery =
        QStringLiteral("select Id, CountryNameShort, CountryNameLong from tbl_Country order by CountryNameShort");

// The id is formatted as a number, so only integers, including negative ones, reach the SQL.
QString pageQuery(int id)
{
    return QStringLiteral("select * from tbl_Country where Id = ") + QString::number(id);
}

// Each column uses a different declared type spelling, so declaredTypeCodes can check every
// mapping on one row.
const QString countryTable = QStringLiteral(
        "create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong VARCHAR(255), "
        "picname TEXT, Area DOUBLE, Population LONG, Gdp CURRENCY, Growth SINGLE, Provinces SMALLINT, "
        "Debt DECIMAL(10,2), Updated DATETIME, Landlocked YESNO, Notes MEMO, Flag BLOB)");

// Row 1 fills every column, row 2 leaves all but three columns null, and row 3 has an empty Notes
// value next to row 2's null one.
QList<QVariantList> countryRows()
{
    const QVariant null;
    return {
            {1, "zambia", "Republic of Zambia", "zm.png", 752614.0, 11000000, 3.5, 3.14, 9, 12.25, "2006-01-02",
             1, "Copper.", QByteArray("\x89PNG", 4)},
            {2, "None", "Netherlands Antilles", null, null, null, null, null, null, null, null, 0, null, null},
            {3, "Austria", "Republic of Austria", "at.png", 83858.0, 8100000, 1234.5678, 2.0, 9, 0.5,
             "2006-01-02 13:45:00", 1, "", null},
            {4, "nauru", "Republic of Nauru", "nr.png", 21.0, 13000, 0.0, -1.0, 14, -1.5, null, 0, null, null},
            {5, "Oman", "Sultanate of Oman", "om.png", 212460.0, 3000000, 1.0, 0.5, 8, 1.0, null, 0, null, null},
    };
}

// Hidden and system entries are listed too, so journal or log files next to the database show up.
// Sorting by name makes two listings comparable with QCOMPARE.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A file that cannot be opened hashes to an empty array, which differs from the hash of any
// content.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Reads every row and column of the list and page queries.
void readEverything(const QString &path)
{
    // Both recordsets are closed before the database, in the order a viewer would close them.
    Database db = Database::open(path);
    Recordset list = db.openRecordset(listQuery);
    while (!list.eof()) {
        list.fieldValue(QStringLiteral("Id"));
        list.moveNext();
    }
    list.close();
    Recordset page = db.openRecordset(pageQuery(1));
    page.fieldValue(QStringLiteral("Notes"));
    page.close();
    db.close();
}

// The value of a text column of one country, read as the viewer reads it.
QString countryText(const QString &path, int id, const QString &column)
{
    Database db = Database::open(path);
    Recordset rs = db.openRecordset(pageQuery(id));
    // A missing id gives an empty string rather than an error.
    return rs.eof() ? QString() : rs.fieldValue(column).toString();
}

// Copies the database at from and the files beside it into folder, as a
// writer that was killed would have left them.
bool copyWithLeftovers(const QString &from, const QString &folder, const QStringList &suffixes)
{
    // An empty suffix copies the database itself. The copy stops at the first failure, for example
    // when the source file does not exist.
    for (const QString &suffix : suffixes) {
        const QString target = folder + QStringLiteral("/kartavia.mdb") + suffix;
        if (!QFile::copy(from + suffix, target))
            return false;
    }
    return true;
}

} // namespace

class DatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listQueryFollowsNoCaseOrder();
    void pageQueryReadsColumnsByName();
    void declaredTypeCodes_data();
    void declaredTypeCodes();
    void expressionColumnsTakeTheirValuesType();
    void emptyResultIsAtEof();
    void unknownColumnNamesTheColumn();
    void queryErrors_data();
    void queryErrors();
    void missingFileCreatesNothing();
    void notADatabase_data();
    void notADatabase();
    void emptyFileHasNoTable();
    void readingChangesNothing_data();
    void readingChangesNothing();
    void pathWithQueryCharacters_data();
    void pathWithQueryCharacters();
    void closedObjectsRefuseWork();
    void leftoversShowCommittedDataAndStayUntouched_data();
    void leftoversShowCommittedDataAndStayUntouched();
    void nameThatIsNoFileSaysWhatItIs_data();
    void nameThatIsNoFileSaysWhatItIs();
    void leftoverThatIsNoFileIsRefused();
    void endlessQueryIsStopped_data();
    void endlessQueryIsStopped();

private:
    // Held by pointer so that init can replace it: resetting it deletes the previous test's folder
    // and makes a new one.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void DatabaseTest::init()
{
    // Qt Test calls init before every test function, so each test starts from an untouched
    // five-row file.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("kartavia.mdb"));
    QCOMPARE(TestDatabase::create(m_path, countryTable, countryRows()), QString());
}

void DatabaseTest::listQueryFollowsNoCaseOrder()
{
    Database db = Database::open(m_path);
    Recordset rs = db.openRecordset(listQuery);
    QList<qlonglong> ids;
    QStringList names;
    while (!rs.eof()) {
        ids.append(rs.fieldValue(QStringLiteral("Id")).toLongLong());
        names.append(rs.fieldValue(QStringLiteral("CountryNameShort")).toString());
        rs.moveNext();
    }
    // "None" sorts among the N's, whatever the letter case of the names.
    QCOMPARE(names, (QStringList{"Austria", "nauru", "None", "Oman", "zambia"}));
    // With the names in NOCASE order, the ids follow as 3, 4, 2, 5, 1.
    QCOMPARE(ids, (QList<qlonglong>{3, 4, 2, 5, 1}));
    QVERIFY(rs.eof());
}

void DatabaseTest::pageQueryReadsColumnsByName()
{
    Database db = Database::open(m_path);
    Recordset rs = db.openRecordset(pageQuery(1));
    QVERIFY(!rs.eof());
    QCOMPARE(rs.fieldValue(QStringLiteral("Id")), QVariant(qlonglong(1)));
    // Column names are matched regardless of case: lower and upper spellings both find the
    // declared columns.
    QCOMPARE(rs.fieldValue(QStringLiteral("countrynameshort")), QVariant(QStringLiteral("zambia")));
    QCOMPARE(rs.fieldValue(QStringLiteral("COUNTRYNAMELONG")), QVariant(QStringLiteral("Republic of Zambia")));
    QCOMPARE(rs.fieldValue(QStringLiteral("Area")), QVariant(752614.0));
    QCOMPARE(rs.fieldValue(QStringLiteral("Flag")), QVariant(QByteArray("\x89PNG", 4)));
    rs.moveNext();
    QVERIFY(rs.eof());

    // Null comes back as a null value; the declared type stays.
    Recordset none = db.openRecordset(pageQuery(2));
    QVERIFY(none.fieldValue(QStringLiteral("Area")).isNull());
    // fieldType comes from the declared column type, so it stays Double even when the value is
    // null.
    QCOMPARE(none.fieldType(QStringLiteral("Area")), DaoType::Double);
    QVERIFY(none.fieldValue(QStringLiteral("picname")).isNull());
}

void DatabaseTest::declaredTypeCodes_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("code");
    QTest::newRow("LONG") << "Id" << DaoType::Long;
    QTest::newRow("TEXT") << "CountryNameShort" << DaoType::Text;
    QTest::newRow("VARCHAR(255)") << "CountryNameLong" << DaoType::Text;
    QTest::newRow("DOUBLE") << "Area" << DaoType::Double;
    QTest::newRow("CURRENCY") << "Gdp" << DaoType::Currency;
    QTest::newRow("SINGLE") << "Growth" << DaoType::Single;
    QTest::newRow("SMALLINT") << "Provinces" << DaoType::Integer;
    QTest::newRow("DECIMAL(10,2)") << "Debt" << DaoType::Double;
    QTest::newRow("DATETIME") << "Updated" << DaoType::Date;
    QTest::newRow("YESNO") << "Landlocked" << DaoType::Boolean;
    QTest::newRow("MEMO") << "Notes" << DaoType::Memo;
    // The lowercase name checks that fieldType also finds columns regardless of case.
    QTest::newRow("BLOB") << "flag" << DaoType::LongBinary;
}

void DatabaseTest::declaredTypeCodes()
{
    QFETCH(QString, column);
    QFETCH(int, code);
    Database db = Database::open(m_path);
    // Row 3 is used, although fieldType depends only on the declaration.
    Recordset rs = db.openRecordset(pageQuery(3));
    QCOMPARE(rs.fieldType(column), code);
}

void DatabaseTest::expressionColumnsTakeTheirValuesType()
{
    Database db = Database::open(m_path);
    // Expression columns have no declared type, so their type is taken from the value in the row.
    // Id + 0.5 on row 1 gives 1.5, a Double.
    Recordset rs = db.openRecordset(
            QStringLiteral("select 1 as i, 2.5 as r, 'x' as t, x'00ff' as b, null as n, Id + 0.5 as e "
                           "from tbl_Country where Id = 1"));
    QCOMPARE(rs.fieldType(QStringLiteral("i")), DaoType::Long);
    QCOMPARE(rs.fieldType(QStringLiteral("r")), DaoType::Double);
    QCOMPARE(rs.fieldType(QStringLiteral("t")), DaoType::Text);
    QCOMPARE(rs.fieldType(QStringLiteral("b")), DaoType::LongBinary);
    QCOMPARE(rs.fieldType(QStringLiteral("n")), DaoType::Text);
    QCOMPARE(rs.fieldType(QStringLiteral("e")), DaoType::Double);
    QCOMPARE(rs.fieldValue(QStringLiteral("E")), QVariant(1.5));
}

void DatabaseTest::emptyResultIsAtEof()
{
    Database db = Database::open(m_path);
    // No row has id -7, so the recordset is at eof from the start.
    Recordset rs = db.openRecordset(pageQuery(-7));
    QVERIFY(rs.eof());
    // The columns are known without a row; their values are not.
    QCOMPARE(rs.fieldType(QStringLiteral("Area")), DaoType::Double);
    // Reading a value or moving on with no current row both give NoCurrentRecord rather than a
    // null value.
    const AppError noRow = errorOf([&] { rs.fieldValue(QStringLiteral("Area")); });
    QCOMPARE(noRow.number(), DataErrorNumber::NoCurrentRecord);
    QCOMPARE(errorOf([&] { rs.moveNext(); }).number(), DataErrorNumber::NoCurrentRecord);
}

void DatabaseTest::unknownColumnNamesTheColumn()
{
    Database db = Database::open(m_path);
    Recordset rs = db.openRecordset(pageQuery(1));
    // Both the value lookup and the type lookup must fail the same way and quote the unknown name.
    for (const auto &read : {std::function<void()>([&] { rs.fieldValue(QStringLiteral("Capital")); }),
                             std::function<void()>([&] { rs.fieldType(QStringLiteral("Capital")); })}) {
        const AppError error = errorOf(read);
        QCOMPARE(error.number(), DataErrorNumber::ItemNotFound);
        QVERIFY2(error.description().contains(QStringLiteral("'Capital'")), qPrintable(error.description()));
    }
    // The recordset is still usable after the failed lookup.
    QCOMPARE(rs.fieldValue(QStringLiteral("Id")), QVariant(qlonglong(1)));
}

void DatabaseTest::queryErrors_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("named");

    // Each row gives the SQL, the expected error number, and a fragment that the description must
    // contain.
    QTest::newRow("missing table") << "select * from tbl_Nation" << DataErrorNumber::TableNotFound
                                   << "'tbl_Nation'";
    // An unknown column is reported as too few parameters but still names the column.
    QTest::newRow("missing column") << "select Id, Capital from tbl_Country" << DataErrorNumber::TooFewParameters
                                    << "'Capital'";
    QTest::newRow("syntax") << "selec * from tbl_Country" << DataErrorNumber::EngineError << "syntax error";
    // Empty SQL is refused as invalid, with a description that mentions SELECT.
    QTest::newRow("empty") << "" << DataErrorNumber::InvalidSql << "SELECT";
    // A second statement after the first is refused, so the delete behind the semicolon never
    // runs.
    QTest::newRow("second statement") << "select * from tbl_Country; delete from tbl_Country"
                                      << DataErrorNumber::CharactersAfterEnd << "end of SQL statement";
    // Writes are refused because the database is opened for reading only.
    QTest::newRow("write refused") << "delete from tbl_Country" << DataErrorNumber::EngineError << "readonly";
}

void DatabaseTest::queryErrors()
{
    QFETCH(QString, sql);
    QFETCH(int, number);
    QFETCH(QString, named);
    Database db = Database::open(m_path);
    const AppError error = errorOf([&] { db.openRecordset(sql); });
    QCOMPARE(error.number(), number);
    QVERIFY2(error.description().contains(named), qPrintable(error.description()));

    // Nothing was changed or removed by the failing query.
    Recordset rs = db.openRecordset(QStringLiteral("select count(*) as n from tbl_Country"));
    QCOMPARE(rs.fieldValue(QStringLiteral("n")), QVariant(qlonglong(5)));
}

void DatabaseTest::missingFileCreatesNothing()
{
    const QString folder = m_dir->filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/kartavia.mdb");
    // Opening a missing file must not create it.
    const AppError error = errorOf([&] { Database::open(path); });
    QCOMPARE(error.number(), DataErrorNumber::FileNotFound);
    QCOMPARE(error.description(), QStringLiteral("Could not find file '%1'.").arg(path));
    // The folder stays empty, so not even a journal or an empty database file was left behind.
    QCOMPARE(entriesOf(folder), QStringList());

    // A folder is no database file either.
    QCOMPARE(errorOf([&] { Database::open(folder); }).number(), DataErrorNumber::FileNotFound);
}

void DatabaseTest::notADatabase_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray random(4096, '\0');
    // A fixed seed makes the random bytes the same in every run.
    QRandomGenerator generator(20260101);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << random;
    QTest::newRow("short text") << QByteArray("abc");
    QTest::newRow("text file") << QByteArray("[Tab]\r\nArea;2;km\r\n").repeated(200);
}

void DatabaseTest::notADatabase()
{
    QFETCH(QByteArray, bytes);
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    const QStringList before = entriesOf(m_dir->path());

    // The error may come from open or from the first query; both run inside one errorOf call.
    const AppError error = errorOf([&] { Database::open(m_path).openRecordset(listQuery); });
    QCOMPARE(error.number(), DataErrorNumber::UnrecognizedFormat);
    QCOMPARE(error.description(), QStringLiteral("Unrecognized database format '%1'.").arg(m_path));
    // Neither a new file nor a change to the bad file may result from trying to read it.
    QCOMPARE(entriesOf(m_dir->path()), before);
    QCOMPARE(hashOf(m_path), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}

void DatabaseTest::emptyFileHasNoTable()
{
    // To the engine an empty file is a database without tables.
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    const AppError error = errorOf([&] { Database::open(m_path).openRecordset(listQuery); });
    QCOMPARE(error.number(), DataErrorNumber::TableNotFound);
    // The size stays 0, so the engine wrote no header into the empty file.
    QCOMPARE(QFileInfo(m_path).size(), 0);
}

void DatabaseTest::readingChangesNothing_data()
{
    QTest::addColumn<QString>("journalMode");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("rollback journal") << "delete" << false;
    QTest::newRow("rollback journal, read-only folder") << "delete" << true;
    QTest::newRow("write-ahead log") << "wal" << false;
    QTest::newRow("write-ahead log, read-only folder") << "wal" << true;
}

void DatabaseTest::readingChangesNothing()
{
    QFETCH(QString, journalMode);
    QFETCH(bool, readOnlyFolder);
    // The journal mode is written into the database file by TestDatabase before the connection
    // closes.
    QCOMPARE(TestDatabase::exec(m_path, QStringLiteral("pragma journal_mode=") + journalMode), QString());
    // An old time, so that any write would show as a change.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QByteArray bytes = hashOf(m_path);
    const QStringList entries = entriesOf(m_dir->path());
    // Before reading, the folder holds only the database file, so any log, journal or
    // shared-memory file that appears later was made by the reader.
    QCOMPARE(entries, QStringList{"kartavia.mdb"});

    const QFile::Permissions writable = QFile::permissions(m_dir->path());
    if (readOnlyFolder) {
        // Owner read and search only, so the reader cannot create files in the folder.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        // The superuser writes anyway; then the test shows that no file is
        // made, which is the point of the read-only folder.
        if (geteuid() == 0)
            qInfo("running as root: folder permissions do not stop writes here");
    }
    const AppError error = errorOf([&] { readEverything(m_path); });
    // The permissions are restored before any QCOMPARE, because a failing compare returns at once
    // and would leave a folder that cannot be cleaned up.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(m_dir->path(), writable));

    // -1 is what errorOf reports when readEverything throws nothing.
    QCOMPARE(error.number(), -1);
    QCOMPARE(entriesOf(m_dir->path()), entries);
    QCOMPARE(hashOf(m_path), bytes);
    // An unchanged modification time shows that the file was not even touched by a write without
    // new content.
    QCOMPARE(QFileInfo(m_path).lastModified().toUTC(), old);
}

void DatabaseTest::pathWithQueryCharacters_data()
{
    QTest::addColumn<QString>("journalMode");
    QTest::newRow("rollback journal") << "delete";
    QTest::newRow("write-ahead log") << "wal";
}

void DatabaseTest::pathWithQueryCharacters()
{
    QFETCH(QString, journalMode);
    // The folder and file names contain '?', '#', '%' and option-like text. Opening must treat
    // them as plain characters of the file name.
    const QString folder = m_dir->filePath(QStringLiteral("data?mode=rwc#x %41"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/kartavia?immutable=0#.mdb");
    QCOMPARE(TestDatabase::create(path, countryTable, countryRows()), QString());
    QCOMPARE(TestDatabase::exec(path, QStringLiteral("pragma journal_mode=") + journalMode), QString());

    Database db = Database::open(path);
    Recordset rs = db.openRecordset(pageQuery(5));
    QCOMPARE(rs.fieldValue(QStringLiteral("CountryNameShort")), QVariant(QStringLiteral("Oman")));
    rs.close();
    db.close();
    // Only the database remains, in either journal mode.
    QCOMPARE(entriesOf(folder), QStringList{"kartavia?immutable=0#.mdb"});

    // The part after '?' is no option: without it there is no file.
    const QString prefix = folder + QStringLiteral("/kartavia");
    // A copy named by the part before '?' exists. If "?mode=ro" were read as an option, this copy
    // would open instead of failing.
    QVERIFY(QFile::copy(path, prefix));
    const AppError error = errorOf([&] { Database::open(prefix + QStringLiteral("?mode=ro")); });
    QCOMPARE(error.number(), DataErrorNumber::FileNotFound);
    QVERIFY(error.description().contains(QStringLiteral("kartavia?mode=ro")));
}

void DatabaseTest::closedObjectsRefuseWork()
{
    Database db = Database::open(m_path);
    Recordset rs = db.openRecordset(listQuery);
    Recordset other = db.openRecordset(pageQuery(1));
    rs.close();
    // A second close of the same recordset is accepted without error.
    rs.close();
    QCOMPARE(errorOf([&] { rs.eof(); }).number(), DataErrorNumber::ObjectInvalid);
    QCOMPARE(errorOf([&] { rs.moveNext(); }).number(), DataErrorNumber::ObjectInvalid);

    // Closing the database ends the recordsets opened on it.
    Database moved = std::move(db);
    QVERIFY(!db.isOpen());
    QCOMPARE(errorOf([&] { db.openRecordset(listQuery); }).number(), DataErrorNumber::ObjectInvalid);
    QVERIFY(!other.eof());
    moved.close();
    // Closing moved invalidates other, which was opened through db before the move.
    QCOMPARE(errorOf([&] { other.fieldValue(QStringLiteral("Id")); }).number(), DataErrorNumber::ObjectInvalid);
    QCOMPARE(errorOf([&] { moved.openRecordset(listQuery); }).number(), DataErrorNumber::ObjectInvalid);
}

void DatabaseTest::leftoversShowCommittedDataAndStayUntouched_data()
{
    QTest::addColumn<QString>("journalMode");
    QTest::addColumn<QStringList>("leftovers");
    // The writer's committed change lives only in its log until a checkpoint.
    QTest::newRow("log and shared memory") << "wal" << QStringList{"-wal", "-shm"};
    QTest::newRow("log only") << "wal" << QStringList{"-wal"};
    // The writer's last change was never committed: its journal undoes it.
    QTest::newRow("rollback journal") << "delete" << QStringList{"-journal"};
}

void DatabaseTest::leftoversShowCommittedDataAndStayUntouched()
{
    QFETCH(QString, journalMode);
    QFETCH(QStringList, leftovers);
    QCOMPARE(TestDatabase::exec(m_path, QStringLiteral("pragma journal_mode=") + journalMode), QString());
    QList<QVariantList> filler;
    // 300 rows with 800-character long names make the next uncommitted update large enough to
    // exceed the tiny cache.
    for (int id = 100; id < 400; ++id)
        filler.append({id, "filler", QString(800, QLatin1Char('x'))});
    QCOMPARE(TestDatabase::insert(m_path, QStringLiteral("tbl_Country(Id, CountryNameShort, CountryNameLong)"),
                                  filler),
             QString());

    const QString folder = m_dir->filePath(QStringLiteral("left"));
    QVERIFY(QDir().mkpath(folder));
    {
        TestDatabase::Detail::Connection writer(m_path);
        // Turning off automatic checkpoints keeps the committed 'Walland' change in the log, and a
        // cache of two pages forces the big update onto disk before commit.
        QCOMPARE(writer.exec(QStringLiteral("pragma wal_autocheckpoint = 0; pragma cache_size = 2; "
                                            "update tbl_Country set CountryNameShort = 'Walland' where Id = 5")),
                 QString());
        // A change big enough to spill into the file before its commit.
        QCOMPARE(writer.exec(QStringLiteral("begin; update tbl_Country set CountryNameShort = 'Changed', "
                                            "CountryNameLong = upper(CountryNameLong)")),
                 QString());
        // In WAL mode the big update is rolled back before copying, so the copied log holds only
        // the committed change. In rollback mode the copy is made mid-transaction, so its journal
        // must undo the changed pages.
        if (journalMode == QLatin1String("wal"))
            QCOMPARE(writer.exec(QStringLiteral("rollback")), QString());
        QVERIFY(copyWithLeftovers(m_path, folder, QStringList{QString()} + leftovers));
        // In WAL mode there is no open transaction here, and the result of this rollback is
        // ignored.
        writer.exec(QStringLiteral("rollback"));
    }
    // Older file times make any write by the reader show up as a change in the snapshot.
    QVERIFY(FolderSnapshot::ageFiles(folder));
    const FolderSnapshot before(folder);
    // The database plus each leftover must have been copied.
    QCOMPARE(before.names().size(), leftovers.size() + 1);

    const QString path = folder + QStringLiteral("/kartavia.mdb");
    QString shown;
    const AppError error = errorOf([&] { shown = countryText(path, 5, QStringLiteral("CountryNameShort")); });
    // The description "no error" shows that nothing was thrown while reading.
    QCOMPARE(error.description(), QStringLiteral("no error"));
    // Both layouts must show the committed 'Walland', never the uncommitted 'Changed'.
    QCOMPARE(shown, QStringLiteral("Walland"));
    const FolderSnapshot after(folder);
    // Every leftover must stay as it was: the reader may not check it back in, delete it or
    // rewrite it.
    QVERIFY2(after == before, qPrintable(after.differenceTo(before)));
}

void DatabaseTest::nameThatIsNoFileSaysWhatItIs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("folder") << "folder"
                            << "belongs to a folder";
    QTest::newRow("fifo") << "fifo"
                          << "belongs to a pipe (FIFO)";
    QTest::newRow("link loop") << "loop"
                               << "loop of links";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "a link to a device '/dev/zero'";
    QTest::newRow("broken link") << "broken"
                                 << "which does not exist";
}

void DatabaseTest::nameThatIsNoFileSaysWhatItIs()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    const QString folder = m_dir->filePath(QStringLiteral("odd"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/kartavia.mdb");
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else if (kind == QLatin1String("loop"))
        QVERIFY(QFile::link(path, path));
    else if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QVERIFY(QFile::link(folder + QStringLiteral("/gone.mdb"), path));
    const FolderSnapshot before(folder);

    // Each case must fail as FileNotFound, say what the name is, quote the path, and leave the
    // folder as it was.
    const AppError error = errorOf([&] { Database::open(path); });
    QCOMPARE(error.number(), DataErrorNumber::FileNotFound);
    QVERIFY2(error.description().contains(said), qPrintable(error.description()));
    QVERIFY2(error.description().contains(path), qPrintable(error.description()));
    QVERIFY(FolderSnapshot(folder) == before);
}

void DatabaseTest::leftoverThatIsNoFileIsRefused()
{
    QCOMPARE(TestDatabase::exec(m_path, QStringLiteral("pragma journal_mode=wal")), QString());
    const QString log = m_path + QStringLiteral("-wal");
    // The log name is taken by a pipe, so reading must refuse it by name instead of opening it as
    // a log.
    QCOMPARE(::mkfifo(QFile::encodeName(log).constData(), 0644), 0);
    const AppError error = errorOf([&] { readEverything(m_path); });
    QCOMPARE(error.number(), DataErrorNumber::CannotOpenFile);
    QVERIFY2(error.description().contains(QStringLiteral("'%1'").arg(log)), qPrintable(error.description()));
    QVERIFY2(error.description().contains(QStringLiteral("pipe (FIFO)")), qPrintable(error.description()));
}

void DatabaseTest::endlessQueryIsStopped_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("query");
    // The recursion never ends, and n < 0 is never true, so no row is ever produced.
    const QString endless = QStringLiteral(
            "create view tbl_Country as with recursive c(n) as (select 1 union all select n + 1 from c) "
            "select n % 7 + 1 as Id, 'n' as CountryNameShort, 'n' as CountryNameLong from c where n < 0");
    // 2000 rows joined three times give 8,000,000,000 combinations. Each x is at least 1, so the
    // sum is never 0 and the scan finds nothing.
    const QString crossJoin = QStringLiteral(
            "create table t (x); insert into t with recursive c(x) as (select 1 union all select x + 1 from c "
            "limit 2000) select x from c; create view tbl_Country as select a.x as Id, 'n' as CountryNameShort, "
            "'n' as CountryNameLong from t a, t b, t c where a.x + b.x + c.x = 0");
    QTest::newRow("endless view, list") << endless << listQuery;
    QTest::newRow("endless view, page") << endless << pageQuery(1);
    QTest::newRow("huge cross join, list") << crossJoin << listQuery;
}

void DatabaseTest::endlessQueryIsStopped()
{
    QFETCH(QString, view);
    QFETCH(QString, query);
    // A view takes the table's name, so the list and page queries run against it unchanged.
    QCOMPARE(TestDatabase::exec(m_path, QStringLiteral("drop table tbl_Country; ") + view), QString());
    // The 200-millisecond limit is reported as 0.2 seconds in the description.
    Database db = Database::open(m_path, std::chrono::milliseconds(200));
    const AppError error = errorOf([&] {
        // The timeout may strike in openRecordset or in a later moveNext, so the whole walk runs
        // inside errorOf.
        Recordset rs = db.openRecordset(query);
        while (!rs.eof())
            rs.moveNext();
    });
    QCOMPARE(error.number(), DataErrorNumber::QueryTimeout);
    QVERIFY2(error.description().contains(QStringLiteral("stopped after 0.2 seconds")),
             qPrintable(error.description()));
}

QTEST_GUILESS_MAIN(DatabaseTest)
#include "DatabaseTest.moc"
