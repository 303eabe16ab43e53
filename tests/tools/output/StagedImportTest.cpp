/*
 * Checks that an import replaces its output set (database, template and flags folder) as a whole
 * or not at all. ImportFixture provides the factbook, flag and output folders, along with helpers
 * such as import(), runImporter(), database(), setEntries() and shownSet(). Each test builds an
 * old set, disturbs an import and then compares what is left. The failures come from malformed
 * input, a refusing writer, a file size limit, a folder that blocks the link, and SIGKILL at every
 * rename the importer makes, which strace both lists and injects.
 */
#include "core/data/readers/CountryListReader.h"
#include "tools/ImportFixture.h"
#include "tools/columns/ColumnCatalog.h"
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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

class StagedImportTest : public ImportFixture
{
    Q_OBJECT

private slots:
    void malformedInputLeavesTheOldDatabase();
    void failedWriteLeavesNoPartialFile();
    void failedWriteKeepsTheOldSet_data();
    void failedWriteKeepsTheOldSet();
    void newSetReplacesTheOldOne();
    void failedMovePutsTheOldSetBack();
    void killedImportLeavesAWholeSet_data();
    void killedImportLeavesAWholeSet();
};

void StagedImportTest::malformedInputLeavesTheOldDatabase()
{
    QDir().mkpath(m_output.path());
    writeFile(database(), "the previous database");
    writeFile(m_output.filePath("template.txt"), "the previous template");
    // The JSON object is cut off partway, so parsing fails after the old database and template
    // already exist.
    writeFile(entityPath("europe/zz.json"), "{ \"Geography\": { \"Area\": ");

    try {
        import();
        QFAIL("a malformed file must stop the import");
    } catch (const ImportError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("europe/zz.json")), qPrintable(error.message()));
        QVERIFY2(error.message().contains(QStringLiteral("malformed JSON")), qPrintable(error.message()));
    }
    QCOMPARE(readFile(database()), QByteArray("the previous database"));
    QCOMPARE(readFile(m_output.filePath("template.txt")), QByteArray("the previous template"));
    // Neither a .partial database nor a flags folder may be left behind by the failed run.
    QVERIFY(!QFile::exists(database() + ".partial"));
    QVERIFY(!QFile::exists(m_output.filePath("flags")));
}

void StagedImportTest::failedWriteLeavesNoPartialFile()
{
    QDir().mkpath(m_output.path());
    writeFile(database(), "the previous database");
    ColumnSpec column;
    column.name = QStringLiteral("Capital");
    CountryRow row;
    row.id = 1;
    row.shortName = QStringLiteral("Austria");
    // No value for the one column: the writer refuses halfway through.
    QVERIFY_THROWS_EXCEPTION(ImportError, DatabaseWriter(database()).write({column}, {row}));
    QCOMPARE(readFile(database()), QByteArray("the previous database"));
    // The writer works on a .partial file beside the target. After the throw, the old file must be
    // unchanged and the partial file gone.
    QVERIFY(!QFile::exists(database() + ".partial"));
}

void StagedImportTest::failedWriteKeepsTheOldSet_data()
{
    // limitKiB caps the size of any file the importer writes. At 1 KiB the database write fails;
    // at 200 KiB the database fits, but copying the 400 KiB flag fails.
    QTest::addColumn<int>("limitKiB");
    QTest::addColumn<int>("flagKiB");
    QTest::newRow("database") << 1 << 1;
    QTest::newRow("flags, after the database") << 200 << 400;
}

void StagedImportTest::failedWriteKeepsTheOldSet()
{
    QFETCH(int, limitKiB);
    QFETCH(int, flagKiB);
    // The flag source is padded to flagKiB, so in the second row copying it goes over the cap.
    writeFile(m_flags.filePath("at.png"), pngFile(QByteArray(flagKiB * 1024, 'x')));
    QDir().mkpath(m_output.filePath("flags"));
    writeFile(database(), "the previous database");
    writeFile(m_output.filePath("template.txt"), "the previous template");
    writeFile(m_output.filePath("flags/at.png"), "the previous flag");
    const QStringList before = entries(m_output);

    // A file size limit makes writes fail as a full disk would.
    QProcess importer;
    // bash applies the cap with ulimit -f, and exec replaces bash with the importer so the limit
    // carries over to it. $0 and $@ take the importer's path and its arguments from the list.
    // Writes beyond the cap fail with EFBIG, whose text the importer's error output must contain.
    importer.start(QStringLiteral("bash"),
                   {"-c", QStringLiteral("ulimit -f %1 && exec \"$0\" \"$@\"").arg(limitKiB), KARTAVIA_IMPORTER,
                    "--flags", m_flags.path(), m_factbook.path(), m_output.path()});
    QVERIFY(importer.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(importer.readAllStandardError());
    QCOMPARE(importer.exitStatus(), QProcess::NormalExit);
    QVERIFY2(importer.exitCode() == 1, qPrintable(errors));
    QVERIFY2(errors.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(errors));
    QCOMPARE(readFile(database()), QByteArray("the previous database"));
    QCOMPARE(readFile(m_output.filePath("template.txt")), QByteArray("the previous template"));
    QCOMPARE(readFile(m_output.filePath("flags/at.png")), QByteArray("the previous flag"));
    // The whole folder listing must be unchanged, so no staging or generation entries may be left
    // either.
    QCOMPARE(entries(m_output), before);
}

void StagedImportTest::newSetReplacesTheOldOne()
{
    QDir().mkpath(m_output.filePath("flags"));
    writeFile(database(), "the previous database");
    writeFile(m_output.filePath("flags/zz.png"), "a flag of the previous set");
    writeFile(m_output.filePath("viewer.txt"), "not ours");
    import();
    // Generation entries appear as a pattern, since their names vary. viewer.txt is not among the
    // importer's names and must stay where it is.
    QCOMPARE(setEntries(m_output),
             QStringList({".kartavia-data", ".kartavia-generation-*", "flags", "kartavia.mdb", "template.txt",
                          "viewer.txt"}));
    QCOMPARE(entries(QDir(m_output.filePath("flags"))), QStringList({"at.png", "cf.png"}));
    QVERIFY(readFile(database()).startsWith("SQLite format 3"));

    // A set without flags leaves no flags behind.
    QDir(m_flags).removeRecursively();
    ImportOptions options;
    options.factbookFolder = m_factbook.path();
    options.outputFolder = m_output.path();
    FactbookImporter().run(options);
    QCOMPARE(setEntries(m_output),
             QStringList(
                     {".kartavia-data", ".kartavia-generation-*", "kartavia.mdb", "template.txt", "viewer.txt"}));
}

void StagedImportTest::failedMovePutsTheOldSetBack()
{
    QDir().mkpath(m_output.filePath("flags"));
    writeFile(database(), "the previous database");
    writeFile(m_output.filePath("template.txt"), "the previous template");
    writeFile(m_output.filePath("flags/at.png"), "the previous flag");
    // shownSet records what a reader of the output folder sees, so the test can later prove that
    // the failed commit changed nothing visible.
    const QString before = shownSet(m_output);
    {
        // The scope ends before the checks, so the StagedOutput is destroyed first and whatever it
        // does on destruction is part of what the checks see.
        StagedOutput staged(m_output.path());
        writeFile(staged.stagedPath("kartavia.mdb"), "new database");
        writeFile(staged.stagedPath("template.txt"), "new template");
        writeFile(staged.stagedPath("flags/be.png"), "new flag");
        // No link can be made: a folder stands where the importer makes them.
        writeFile(m_output.filePath(".kartavia-link.new/blocker"), "");
        try {
            // The commit must fail while making the link, with an error naming .kartavia-link.new
            // and the EEXIST text.
            staged.commit(FactbookImporter::outputNames());
            QFAIL("the commit must fail");
        } catch (const ImportError &error) {
            QVERIFY2(error.message().contains(".kartavia-link.new: cannot be created: ")
                             && error.message().contains(QString::fromLocal8Bit(std::strerror(EEXIST))),
                     qPrintable(error.message()));
        }
    }
    QCOMPARE(readFile(database()), QByteArray("the previous database"));
    QCOMPARE(readFile(m_output.filePath("template.txt")), QByteArray("the previous template"));
    QCOMPARE(entries(QDir(m_output.filePath("flags"))), QStringList{"at.png"});
    QCOMPARE(shownSet(m_output), before);
    // The next import clears the way and takes the set over whole.
    import();
    QCOMPARE(setEntries(m_output),
             QStringList({".kartavia-data", ".kartavia-generation-*", "flags", "kartavia.mdb", "template.txt"}));
    QCOMPARE(entries(QDir(m_output.filePath("flags"))), QStringList({"at.png", "cf.png"}));
}

void StagedImportTest::killedImportLeavesAWholeSet_data()
{
    QTest::addColumn<bool>("olderImporter"); // the old set is plain files, else a set of this importer
    QTest::newRow("old set of plain files") << true;
    QTest::newRow("old set of this importer") << false;
}

void StagedImportTest::killedImportLeavesAWholeSet()
{
    QFETCH(bool, olderImporter);
    // strace is needed both to list the renames and to kill the importer at each one. On CI its
    // absence fails the test instead of skipping it.
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("strace is missing: scripts/install-deps.sh installs it");
        QSKIP("strace is not installed (scripts/install-deps.sh installs it)");
    }
    m_output = QDir(QDir(m_temp->path()).filePath(QStringLiteral("out")));
    // Rebuilds the old set from scratch before each run. It is either three plain files, or a real
    // import of one flag after which the flag source is changed, so the next import produces a set
    // that differs from the old one.
    const auto makeOldSet = [&] {
        QDir(m_output.path()).removeRecursively();
        if (olderImporter) {
            writeFile(database(), "the previous database");
            writeFile(m_output.filePath("template.txt"), "the previous template");
            writeFile(m_output.filePath("flags/at.png"), "the previous flag");
        } else {
            writeFile(m_flags.filePath(QStringLiteral("at.png")), pngFile("the previous flag"));
            runImporter({});
            writeFile(m_flags.filePath(QStringLiteral("at.png")), pngFile("austria-flag"));
        }
    };
    makeOldSet();
    const QString oldSet = shownSet(m_output);

    // The renames of a whole import over the old set, by system call.
    const QString trace = QDir(m_temp->path()).filePath(QStringLiteral("renames.txt"));
    // A first complete run under strace logs every rename-family call to the trace file, showing
    // how many of each kind a whole import makes.
    QCOMPARE(runImporter({"-o", trace, "-e", "trace=rename,renameat,renameat2"}), QProcess::NormalExit);
    const QString newSet = shownSet(m_output);
    QVERIFY(oldSet != newSet);
    QHash<QString, int> renames;
    // Counts the calls by name. A count of n becomes n kill points below, one for each call.
    static const QRegularExpression call(QStringLiteral("\\b(rename|renameat|renameat2)\\("));
    for (const QString &line : QString::fromLocal8Bit(readFile(trace)).split(u'\n')) {
        if (const QRegularExpressionMatch match = call.match(line); match.hasMatch())
            ++renames[match.captured(1)];
    }
    QVERIFY(!renames.isEmpty());

    int kills = 0;
    for (auto it = renames.cbegin(); it != renames.cend(); ++it) {
        for (int n = 1; n <= it.value(); ++n) {
            makeOldSet();
            const QString point = QStringLiteral("%1 number %2").arg(it.key()).arg(n);
            const QProcess::ExitStatus status =
                    runImporter({"-e", QStringLiteral("inject=%1:signal=SIGKILL:when=%2").arg(it.key()).arg(n)});
            // A run may exit normally if its kill point is never reached. kills counts only the
            // runs that really crashed, and at least one must have.
            kills += status == QProcess::CrashExit;
            if (qEnvironmentVariableIsSet("KARTAVIA_SHOW_KILLS"))
                qInfo("killed at %s: %s", qPrintable(point), status == QProcess::CrashExit ? "yes" : "no");
            const QString shown = shownSet(m_output);
            // Wherever the kill lands, readers must see either the whole old set or the whole new
            // one.
            QVERIFY2(shown == oldSet || shown == newSet, qPrintable("killed at " + point + ": a mixed set"));

            // The next import takes over whatever the killed one left.
            QString errors;
            // A plain import after the kill must reach the new set and leave only the expected
            // entries, whatever the killed run left behind.
            QVERIFY2(runImporter({}, &errors) == QProcess::NormalExit, qPrintable(point + ": " + errors));
            QCOMPARE(shownSet(m_output), newSet);
            QCOMPARE(setEntries(m_output),
                     QStringList({".kartavia-data", ".kartavia-generation-*", "flags", "kartavia.mdb",
                                  "template.txt"}));
        }
    }
    QVERIFY(kills > 0);
}

QTEST_GUILESS_MAIN(StagedImportTest)
#include "StagedImportTest.moc"
