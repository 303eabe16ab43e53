// Data files made to freeze the viewer, fill its memory, lead it out of its
// folder or leave it without a word of where the fault is.
#include "core/data/CountryId.h"
#include "core/data/engine/DataError.h"
#include "core/data/engine/Database.h"
#include "core/data/engine/jet/JetReader.h"
#include "core/data/engine/jet/JetTableCache.h"
#include "core/template/TemplateReader.h"
#include "core/template/clsItemCol.h"
#include "support/ErrorOf.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The three columns readList fetches by name; every view or table these tests build under
// tbl_Country supplies them. Ordering by CountryNameShort makes the engine sort on the very column
// the huge-value rows fill.
const QString ListQuery = QStringLiteral("select Id, CountryNameShort, CountryNameLong from tbl_Country order by "
                                         "CountryNameShort");

// True only when the file opened and the count written equals the array's size; Truncate drops any
// older, longer content, so a rewritten file holds exactly these bytes.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Reads every value of the list query, as the country list does.
int readList(const QString &path)
{
    Database db = Database::open(path);
    Recordset rs = db.openRecordset(ListQuery);
    int rows = 0;
    // Walks until eof, so the returned count is the number of rows visited; a throw from any step
    // leaves through errorOf in the callers.
    for (; !rs.eof(); rs.moveNext()) {
        // Each value is fetched and dropped, so a value too large to hold is still built during
        // this loop even though nothing keeps it.
        for (const char *column : {"Id", "CountryNameShort", "CountryNameLong"})
            rs.fieldValue(QString::fromLatin1(column));
        ++rows;
    }
    return rows;
}

// Processes still running (zombies waiting for their parent have ended)
// whose command line holds mark.
int runningWith(const QByteArray &mark)
{
    int count = 0;
    // Entries of /proc that are not processes have no cmdline and fail the open below, as does a
    // process that ends between the listing and the read; both are skipped.
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!commandLine.open(QIODevice::ReadOnly) || !commandLine.readAll().contains(mark))
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The state letter sits two characters past the last ')', because the command name in
        // parentheses may hold spaces or ')' itself. For '4711 (sleep) S 1 ...' the character at
        // close + 2 is 'S'; only 'Z' is left uncounted.
        const qsizetype close = text.lastIndexOf(')');
        if (close >= 0 && text.mid(close + 2, 1) != "Z")
            ++count;
    }
    return count;
}

} // namespace

class HostileFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // init runs before every test function and every data row, so each gets a new empty
        // folder; replacing the pointer destroys the previous QTemporaryDir, which removes its
        // folder and files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // A view that builds values of many megabytes in one step of the engine
    // is stopped by the length of one value or the total read, at once.
    void hugeValuesAreRefused_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("number");
        // zeroblob(64000000) is one value of 64,000,000 bytes, so the one-value limit is what this
        // row expects to trip.
        QTest::newRow("zeroblob of 64 MB")
                << "select Id, zeroblob(64000000) as CountryNameShort, CountryNameLong "
                   "from base"
                << DataErrorNumber::RecordTooLarge;
        // hex doubles the length: 10,000,000 zero bytes become 20,000,000 characters of text.
        QTest::newRow("text of 20 MB") << "select Id, hex(zeroblob(10000000)) as CountryNameShort, "
                                          "CountryNameLong from base"
                                       << DataErrorNumber::RecordTooLarge;
        // hex gives 200,000,000 '0' characters and replace turns each into 'ab', 400,000,000 in
        // all; since ListQuery orders by this column, the value is a sort key too.
        QTest::newRow("text of 200 MB in a sort")
                << "select Id, replace(hex(zeroblob(100000000)), '0', 'ab') as CountryNameShort, CountryNameLong "
                   "from base"
                << DataErrorNumber::RecordTooLarge;
        // The recursive query yields i = 1 to 40, each row with an 8,000,000-byte blob. No single
        // value is too large, but the 320,000,000 bytes read together are, so this row expects
        // OutOfMemory, not RecordTooLarge.
        QTest::newRow("40 rows of 8 MB")
                << "with recursive n(i) as (select 1 union all select i + 1 from n "
                   "where i < 40) select i as Id, zeroblob(8000000) as CountryNameShort, "
                   "'x' as CountryNameLong from n"
                << int(ErrorNumber::OutOfMemory);
    }

    void hugeValuesAreRefused()
    {
        QFETCH(QString, view);
        QFETCH(int, number);
        const QString path = m_dir->filePath(QStringLiteral("kartavia.mdb"));
        // The view is made through a plain connection whose exec gives an empty string on success,
        // so any SQL error shows up as the QCOMPARE's difference; the row's select is appended
        // after 'as'.
        QCOMPARE(TestDatabase::Detail::Connection(path).exec(
                         "create table base (Id LONG, CountryNameLong TEXT);"
                         "insert into base values (1, 'Atlantis'), (2, 'Lemuria');"
                         "create view tbl_Country as "
                         + view),
                 QString());
        // errorOf catches what readList throws; the message must carry the expected number, a size
        // in MB and the database's path, so the user learns which file failed and why.
        const AppError error = errorOf([&] { readList(path); });
        QVERIFY2(error.number() == number,
                 qPrintable(QString::number(error.number()) + ' ' + error.description()));
        QVERIFY2(error.description().contains(QStringLiteral(" MB")), qPrintable(error.description()));
        QVERIFY2(error.description().contains(path), qPrintable(error.description()));
    }

    // A template larger than any real one is refused before it is read.
    void oversizedTemplateIsRefused_data()
    {
        QTest::addColumn<qint64>("size");
        // 17 MB is one more than the 16 MB the message is expected to name as the limit.
        QTest::newRow("17 MB") << qint64(17) * 1024 * 1024;
        // 2,200,000,000 is above 2,147,483,647, the largest signed 32-bit value; resize grows the
        // file without writing its bytes, leaving it sparse where the file system allows.
        QTest::newRow("2.2 GB, sparse") << qint64(2200000000);
    }

    void oversizedTemplateIsRefused()
    {
        QFETCH(qint64, size);
        const QString path = m_dir->filePath(QStringLiteral("template.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A valid start, so that the size alone can be the reason for refusal; resize then pads
        // with zero bytes up to size.
        file.write("!Tab\r\n\r\nColumnA|0|km|\r\n");
        QVERIFY(file.resize(size));
        file.close();
        clsItemCol tabs;
        const AppError error = errorOf([&] { TemplateReader::read(path, tabs); });
        // The message must hold the file's exact size and the 16 MB limit, and no tab may have
        // been added before the refusal.
        QCOMPARE(error.number(), int(ErrorNumber::OutOfMemory));
        QVERIFY2(error.description().contains(QString::number(size)) && error.description().contains("16 MB"),
                 qPrintable(error.description()));
        QCOMPARE(tabs.Count(), qint16(0));
    }

    // template.txt and kartavia.mdb that lead to the running system's own
    // files are refused, saying so; ordinary links keep working.
    void linksToSpecialFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target"); // empty: a regular file of the test's own
        QTest::addColumn<int>("number");     // 0: read as usual
        // /proc/self/environ holds the test process's own environment; each /proc or /sys target
        // is a file the running system makes, reached here only through the symbolic link.
        QTest::newRow("template to /proc/self/environ")
                << "template.txt"
                << "/proc/self/environ" << int(ErrorNumber::PathFileAccess);
        QTest::newRow("template to /proc/version") << "template.txt"
                                                   << "/proc/version" << int(ErrorNumber::PathFileAccess);
        QTest::newRow("template to /sys") << "template.txt"
                                          << "/sys/kernel/uevent_seqnum" << int(ErrorNumber::PathFileAccess);
        // Empty target: the test builds an ordinary file and links to it, so links as such are
        // shown to still be followed.
        QTest::newRow("template to a regular file") << "template.txt"
                                                    << "" << 0;
        QTest::newRow("database to /proc/self/environ")
                << "kartavia.mdb"
                << "/proc/self/environ" << DataErrorNumber::CannotOpenFile;
        QTest::newRow("database to /proc/self/status") << "kartavia.mdb"
                                                       << "/proc/self/status" << DataErrorNumber::CannotOpenFile;
        QTest::newRow("database to a regular file") << "kartavia.mdb"
                                                    << "" << 0;
    }

    void linksToSpecialFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(int, number);
        // A system without that file, for example one without /sys mounted, skips the row rather
        // than failing it.
        if (!target.isEmpty() && !QFile::exists(target))
            QSKIP("this system has no such file");
        QString linked = target;
        if (target.isEmpty()) {
            // The real file lives in a subfolder, so the link at the folder's top and its target
            // can share a name without clashing.
            QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("package")));
            linked = m_dir->filePath(QStringLiteral("package/") + name);
            // Two lines here start with '!', and the table holds one row; the success check below
            // expects a Count of 2 and a row count of 1.
            if (name == u"template.txt")
                QVERIFY(writeBytes(linked, "!Tab\r\n\r\nColumnA|0|km|\r\n!Picture\r\n"));
            else
                QCOMPARE(
                        TestDatabase::Detail::Connection(linked).exec(
                                "create table tbl_Country (Id LONG, CountryNameShort TEXT, CountryNameLong TEXT);"
                                "insert into tbl_Country values (1, 'Atlantis', '');"),
                        QString());
        }
        const QString path = m_dir->filePath(name);
        // path is a symbolic link to linked (QFile::link makes a symlink on Unix), so the readers
        // only ever see the link.
        QVERIFY(QFile::link(linked, path));
        clsItemCol tabs;
        int rows = 0;
        // Whichever reader the row names runs; tabs and rows keep their start values if it throws.
        const AppError error = errorOf([&] {
            if (name == u"template.txt")
                TemplateReader::read(path, tabs);
            else
                rows = readList(path);
        });
        // errorOf gives number -1 when the call throws nothing, which the check below depends on.
        if (number == 0) {
            QVERIFY2(error.number() == -1, qPrintable(error.description()));
            QCOMPARE(name == u"template.txt" ? int(tabs.Count()) : rows, name == u"template.txt" ? 2 : 1);
            return;
        }
        QVERIFY2(error.number() == number,
                 qPrintable(QString::number(error.number()) + ' ' + error.description()));
        // The refusal must name the link's target and use the word 'system', and the template
        // reader must have added no tab.
        QVERIFY2(error.description().contains(target) && error.description().contains(QStringLiteral("system")),
                 qPrintable(error.description()));
        QCOMPARE(tabs.Count(), qint16(0));
    }

    // A log or shared-memory file beside the database that is a link (to
    // another database's log) is never applied: the database shows its own rows.
    void sideFileLinksAreNotApplied_data()
    {
        QTest::addColumn<bool>("sharedMemoryToo");
        QTest::newRow("-wal") << false;
        QTest::newRow("-wal and -shm") << true;
    }

    void sideFileLinksAreNotApplied()
    {
        QFETCH(bool, sharedMemoryToo);
        // own is made in WAL mode with six rows, 'own 1' to 'own 6'; the temporary Connection
        // closes at the end of the statement.
        const QString own = m_dir->filePath(QStringLiteral("kartavia.mdb"));
        QCOMPARE(TestDatabase::Detail::Connection(own).exec(
                         "pragma journal_mode = wal;"
                         "create table tbl_Country (Id LONG, CountryNameShort TEXT, CountryNameLong TEXT);"
                         "with recursive n(i) as (select 1 union all select i + 1 from n where i < 6) "
                         "insert into tbl_Country select i, 'own ' || i, '' from n;"),
                 QString());
        const QString other = m_dir->filePath(QStringLiteral("other.mdb"));
        // other starts as a byte copy of own, so its log differs from own only by the rows added
        // below.
        QVERIFY(QFile::copy(own, other));
        // The other database's log, kept unfinished while its connection is open.
        TestDatabase::Detail::Connection writer(other);
        // wal_autocheckpoint = 0 keeps SQLite from copying the log into other's main file, and
        // writer stays open until the test ends, so the 255 rows 7 to 261 live only in other-wal.
        QCOMPARE(writer.exec("pragma wal_autocheckpoint = 0;"
                             "with recursive n(i) as (select 7 union all select i + 1 from n where i < 261) "
                             "insert into tbl_Country select i, 'other ' || i, '' from n;"),
                 QString());
        QVERIFY(QFile::exists(other + "-wal"));
        // own-wal becomes a symlink to other's log; were it applied, readList would count 261 rows
        // instead of 6. The second row links the shared-memory file as well.
        QVERIFY(QFile::link(other + "-wal", own + "-wal"));
        if (sharedMemoryToo)
            QVERIFY(QFile::link(other + "-shm", own + "-shm"));

        int rows = 0;
        const AppError error = errorOf([&] { rows = readList(own); });
        QVERIFY2(error.number() == -1, qPrintable(error.description()));
        // Only own's six rows may count; none of the log's 255 may appear.
        QCOMPARE(rows, 6);
    }

    // Errors of a template line name the file, the line's number and the
    // line, and keep their numbers.
    void templateErrorsSayWhere_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("where");
        QTest::newRow("empty first line")
                << QByteArray("\r\n!Tab\r\n") << int(ErrorNumber::ObjectNotSet) << "(template.txt, line 1: )";
        QTest::newRow("group before a tab")
                << QByteArray("~Parts\r\n") << int(ErrorNumber::ObjectNotSet) << "(template.txt, line 1: ~Parts)";
        // '!Tab' is directly followed by the field line, without the empty line that the valid
        // templates in this file put between them.
        QTest::newRow("field before a target")
                << QByteArray("!Tab\r\nColumnA|0|km|\r\n") << int(ErrorNumber::ObjectNotSet)
                << "(template.txt, line 2: ColumnA|0|km|)";
        QTest::newRow("missing bar") << QByteArray("!Tab\r\n\r\nColumnA|0|km|\r\nColumnB|1\r\n")
                                     << int(ErrorNumber::InvalidArgument) << "(template.txt, line 4: ColumnB|1)";
        QTest::newRow("precision overflow")
                << QByteArray("!Tab\r\n\r\nColumnA|40000|km|\r\n") << int(ErrorNumber::Overflow)
                << "(template.txt, line 3: ColumnA|40000|km|)";
        // The 202-character line is quoted as its first 80 characters and an ellipsis (U+2026).
        QTest::newRow("long line, cut") << QByteArray("!Tab\r\n\r\n") + QByteArray(200, 'x') + "|1\r\n"
                                        << int(ErrorNumber::InvalidArgument)
                                        << "(template.txt, line 3: " + QString(80, u'x') + QChar(0x2026) + ")";
    }

    void templateErrorsSayWhere()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, number);
        QFETCH(QString, where);
        const QString path = m_dir->filePath(QStringLiteral("template.txt"));
        QVERIFY(writeBytes(path, text));
        clsItemCol tabs;
        const AppError error = errorOf([&] { TemplateReader::read(path, tabs); });
        // The error keeps the number of its kind, and its description ends with the file name,
        // line number and line in parentheses.
        QCOMPARE(error.number(), number);
        QVERIFY2(error.description().endsWith(where), qPrintable(error.description()));
    }

    // An Id that cannot be a country's number names the row and the column,
    // keeping the number of its error.
    void badIdsNameRowAndColumn_data()
    {
        QTest::addColumn<QVariant>("tag");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("where");
        // The second argument of countryIdFromTag is the row's name, quoted in the message.
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << int(ErrorNumber::TypeMismatch)
                              << "(tbl_Country, row 'Atlantis', column Id: 'abc')";
        QTest::newRow("Null") << QVariant() << int(ErrorNumber::InvalidUseOfNull)
                              << "(tbl_Country, row 'Atlantis', column Id: Null)";
        // 1 << 40 is 1,099,511,627,776, beyond the range of a 32-bit integer, so the error is
        // Overflow, with the value shown in quotes.
        QTest::newRow("beyond 32 bits") << QVariant(qlonglong(1) << 40) << int(ErrorNumber::Overflow)
                                        << "(tbl_Country, row 'Atlantis', column Id: '1099511627776')";
        // A 100-character value is cut to 40 characters and an ellipsis, half of the 80 a template
        // line keeps.
        QTest::newRow("long text, cut") << QVariant(QString(100, u'x')) << int(ErrorNumber::TypeMismatch)
                                        << "column Id: " + QString(40, u'x') + QChar(0x2026) + ")";
    }

    void badIdsNameRowAndColumn()
    {
        QFETCH(QVariant, tag);
        QFETCH(int, number);
        QFETCH(QString, where);
        const AppError error = errorOf([&] { countryIdFromTag(tag, QStringLiteral("Atlantis")); });
        QCOMPARE(error.number(), number);
        QVERIFY2(error.description().endsWith(where), qPrintable(error.description()));
    }

    // A Jet table that the reader hands over damaged is named with its fault.
    void damagedJetTableIsNamed_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("fault");
        // A plain repeat is named once, in quotes.
        QTest::newRow("two columns of one name")
                << QStringList{"Id", "Name", "Name"} << "more than one column named 'Name'";
        // Names compare without regard to case, and the message quotes the repeated name as the
        // later column spells it: 'NAME', not 'name'.
        QTest::newRow("names differing in case")
                << QStringList{"Id", "name", "NAME"} << "more than one column named 'NAME'";
    }

    void damagedJetTableIsNamed()
    {
        QFETCH(QStringList, columns);
        QFETCH(QString, fault);
        JetTable table;
        table.name = QStringLiteral("tbl_Country");
        for (const QString &name : columns) {
            JetColumn column;
            // Every column gets the same type code, so only the names can make the table damaged.
            column.jetType = 10;
            column.name = name;
            table.columns.append(column);
        }
        // The second argument names the table in the message, which must quote it and state the
        // fault.
        const AppError error = errorOf([&] { jetTableImage(table, QStringLiteral("tbl_Country")); });
        QCOMPARE(error.number(), DataErrorNumber::CorruptDatabase);
        QVERIFY2(error.description().contains(QStringLiteral("'tbl_Country'"))
                         && error.description().contains(fault),
                 qPrintable(error.description()));
    }

    // A Jet reader that starts processes of its own leaves none behind.
    void jetReaderEndsItsWholeGroup_data()
    {
        QTest::addColumn<QByteArray>("ending"); // what the reader does after starting its child
        // The looping reader has to be stopped by the time limit; the one that exits at once
        // leaves its background sleep behind, so in both rows the child must be ended too.
        QTest::newRow("reader loops") << QByteArray("while :; do :; done");
        QTest::newRow("reader ends at once") << QByteArray("exit 0");
    }

    void jetReaderEndsItsWholeGroup()
    {
        QFETCH(QByteArray, ending);
        // The reader may write no file: the child is found by its unusual sleep.
        const QByteArray mark = QByteArray::number(3000 + QRandomGenerator::global()->bounded(1000)) + ".4321";
        const QString reader = m_dir->filePath(QStringLiteral("forking-reader"));
        // The script starts sleep in the background, then loops or exits; the owner-only
        // permissions make it executable.
        QVERIFY(writeBytes(reader, "#!/bin/sh\nsleep " + mark + " &\n" + ending + "\n"));
        QVERIFY(QFile::setPermissions(reader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString file = m_dir->filePath(QStringLiteral("kartavia.mdb"));
        // A short file beginning with the Jet name, handed to the reader as the database.
        QVERIFY(writeBytes(file, "Standard Jet DB"));

        JetReader::Limits limits;
        // One second for the looping reader; memoryBytes 0 is the value misbehavingHelper treats
        // as running helpers without a memory limit.
        limits.timeMs = 1000;
        limits.memoryBytes = 0;
        const AppError error = errorOf([&] { JetReader(reader, limits).readTable(file, "tbl_Country"); });
        // Both endings must give CorruptDatabase.
        QCOMPARE(error.number(), DataErrorNumber::CorruptDatabase);
        // Polls for up to 3,000 ms until no running process has the mark in its command line;
        // otherwise the sleep would go on for about an hour.
        QTRY_VERIFY2_WITH_TIMEOUT(runningWith(mark) == 0, "the reader's child is still running", 3000);
    }

    // A Jet file that the reader found damaged is remembered until it changes;
    // a reader that could not start is tried again.
    void failedJetFileIsRemembered_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("runsForTwoReads");
        // A damaged file is loaded once for two reads, since the second is answered from memory; a
        // reader that could not start runs again, twice in all.
        QTest::newRow("damaged file") << DataErrorNumber::CorruptDatabase << 1;
        QTest::newRow("reader not started") << DataErrorNumber::CannotOpenFile << 2;
    }

    void failedJetFileIsRemembered()
    {
        QFETCH(int, number);
        QFETCH(int, runsForTwoReads);
        const QString file = m_dir->filePath(QStringLiteral("kartavia.mdb"));
        QVERIFY(writeBytes(file, "first form"));
        int runs = 0;
        // The loader counts its runs and always throws the row's error.
        JetTableCache cache([&](const QString &, const QString &) -> std::optional<JetTable> {
            ++runs;
            throw AppError(number, QStringLiteral("the reader failed"));
        });
        for (int i = 0; i < 2; ++i)
            QCOMPARE(errorOf([&] { cache.image(file, "tbl_Country"); }).number(), number);
        QCOMPARE(runs, runsForTwoReads);

        // A changed file is read again.
        QVERIFY(writeBytes(file, "the second, longer form"));
        QCOMPARE(errorOf([&] { cache.image(file, "tbl_Country"); }).number(), number);
        QCOMPARE(runs, runsForTwoReads + 1);
    }

private:
    // Recreated by init before every test function and data row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(HostileFilesTest)
#include "HostileFilesTest.moc"
