/*
 * Test helpers and the ImportFixture methods shared by the importer's tests. Each test gets fresh
 * temporary folders. init() writes a small Factbook tree in the 2015 layout, with PNG flags beside
 * it. import() or importFinalEdition() then runs FactbookImporter in-process, while runImporter()
 * runs the built importer under strace. The free functions read the output back for comparison:
 * rows through sqlite3, files as hex, folder listings. value() and declaredType() query single
 * facts of tbl_Country.
 */
#include "tools/ImportFixture.h"

#include "core/data/readers/CountryListReader.h"
#include "tools/columns/ColumnCatalog.h"
#include "tools/columns/ValueConverter.h"
#include "tools/factbook/HtmlText.h"
#include "tools/files/ImportError.h"
#include "tools/import/FactbookImporter.h"
#include "tools/output/DatabaseWriter.h"
#include "tools/output/FlagMatcher.h"
#include "tools/output/StagedOutput.h"
#include "tools/output/TemplateWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QTest>

#include <memory>
#include <sqlite3.h>

namespace {

// Deleters for std::unique_ptr, so that query() closes the connection and finalizes the statement
// on every return path, the early warning return included.
struct DbCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
struct StatementCloser
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

} // namespace

// {"Government": {"Country name": {"conventional short form": {"text": "..."}}}} from a path and a text.
void put(QJsonObject &root, const QStringList &path, const QString &text)
{
    // At the end of the path the text is stored under "text", matching how a Factbook entry holds
    // its value.
    if (path.isEmpty()) {
        root.insert(QStringLiteral("text"), text);
        return;
    }
    // QJsonObject is a value, so the child is copied out, filled, and inserted back. Without the
    // reinsert the change would be lost. Reading the existing child first keeps earlier siblings:
    // "Government/Capital/name" after "Government/Country name/..." ends in one "Government"
    // object with both keys.
    QJsonObject child = root.value(path.first()).toObject();
    put(child, path.mid(1), text);
    root.insert(path.first(), child);
}

void writeFile(const QString &path, const QByteArray &content)
{
    // Parent folders are created first, so callers can pass nested paths such as "europe/au.json"
    // without making the region folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// What a flag file begins with: the importer copies only PNG pictures.
QByteArray pngFile(const QByteArray &rest)
{
    // The fixed 8-byte PNG signature, followed by a marker that tells the flags apart in
    // shownSet().
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + rest;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array rather than failing, so comparisons of
    // absent output stay possible.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rows of a query as texts ("" for Null, "NULL" is never a Factbook value).
QList<QStringList> query(const QString &database, const QString &sql)
{
    QList<QStringList> rows;
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(database).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, DbCloser> db(raw);
    sqlite3_stmt *rawStatement = nullptr;
    // A failed prepare, for example a bad column name or a missing table, logs the SQL with
    // SQLite's message and returns no rows. value() turns that into "<no row>".
    if (sqlite3_prepare_v2(db.get(), sql.toUtf8().constData(), -1, &rawStatement, nullptr) != SQLITE_OK) {
        qWarning("%s: %s", qPrintable(sql), sqlite3_errmsg(db.get()));
        return rows;
    }
    std::unique_ptr<sqlite3_stmt, StatementCloser> statement(rawStatement);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        QStringList row;
        // Each row becomes one string per column, in the statement's column order, with the text
        // read back as UTF-8.
        for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
            if (sqlite3_column_type(statement.get(), i) == SQLITE_NULL)
                row << QStringLiteral("NULL");
            else
                row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), i)));
        }
        rows << row;
    }
    return rows;
}

// Entries of a folder, hidden ones included.
QStringList entries(const QDir &folder)
{
    // Sorting by name makes the listing stable, so it can be compared with a fixed list.
    return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The entries of a set written by the importer, with the name of its one
// generation folder made constant.
QStringList setEntries(const QDir &folder)
{
    QStringList names = entries(folder);
    for (QString &name : names) {
        // Any entry with this prefix is renamed, whatever suffix it has, so expected listings do
        // not depend on the suffix.
        if (name.startsWith(QLatin1String(".kartavia-generation-")))
            name = QStringLiteral(".kartavia-generation-*");
    }
    return names;
}

// What a reader of the output folder sees through its entries: the
// database's rows (its bytes when it is no database), the template and each
// flag with its bytes.
QString shownSet(const QDir &output)
{
    QStringList parts;
    const QString database = output.filePath(QStringLiteral("kartavia.mdb"));
    const QByteArray bytes = readFile(database);
    // A file is read as a database only when it starts with the SQLite header text. Otherwise,
    // including when it is missing or empty, its raw bytes are shown as hex, so a half-written or
    // foreign file still yields a comparable string.
    if (bytes.startsWith("SQLite format 3")) {
        for (const QStringList &row : query(database, QStringLiteral("select * from tbl_Country order by Id")))
            parts << row.join(u'|');
    } else {
        parts << QStringLiteral("database: ") + QString::fromLatin1(bytes.toHex());
    }
    parts << QStringLiteral("template: ")
                    + QString::fromLatin1(readFile(output.filePath("template.txt")).toHex());
    const QDir flags(output.filePath(QStringLiteral("flags")));
    // No flags folder gives no flag lines at all, which differs from a folder that exists but is
    // empty only if other entries differ.
    for (const QString &name : flags.exists() ? entries(flags) : QStringList())
        parts << QStringLiteral("flag %1: %2")
                         .arg(name, QString::fromLatin1(readFile(flags.filePath(name)).toHex()));
    return parts.join(u'\n');
}

QString declaredType(const QString &database, const QString &column)
{
    for (const QStringList &row : query(database, QStringLiteral("PRAGMA table_info(tbl_Country)"))) {
        if (row.value(1) == column)
            return row.value(2);
    }
    return {};
}

void ImportFixture::writeEntity(const QString &relative, const QList<QPair<QString, QString>> &facts)
{
    QJsonObject root;
    // Paths use "/" between levels, and facts sharing a prefix are merged into the same nested
    // objects by put().
    for (const auto &[path, text] : facts)
        put(root, path.split(u'/'), text);
    writeFile(entityPath(relative), QJsonDocument(root).toJson());
}

ImportSummary ImportFixture::import()
{
    ImportOptions options;
    options.factbookFolder = m_factbook.path();
    options.flagsFolder = m_flags.path();
    options.outputFolder = m_output.path();
    return FactbookImporter().run(options);
}

ImportSummary ImportFixture::importFinalEdition()
{
    // The final-edition tree goes into its own "final" folder beside the 2015 tree, so the two
    // never mix, while both write to the same output folder.
    const QDir root(QDir(m_temp->path()).filePath(QStringLiteral("final")));
    // Years as keys, notes as plain strings, HTML in the texts; "total " with a blank.
    const QList<QPair<QString, QByteArray>> files{
            {"europe/fr.json", R"json({
 "Introduction": {"Background": {"text": "<p>France is <em>one</em> of the oldest &amp; largest.</p><br><br>Second&nbsp;part &lt;b&gt;."}},
 "Geography": {
  "Area": {"total ": {"text": "643,801 sq km ; 551,500 sq km (metropolitan France)"}, "note": "<strong>note:</strong> overseas"},
  "Coastline": {"total": {"text": "4,853 km"}, "metropolitan France": {"text": "3,427 km"}},
  "Climate": {"metropolitan France": {"text": "cool winters"}, "French Guiana": {"text": "tropical"}},
  "Land boundaries": {"metropolitan France - total": {"text": "2,751 km"}, "French Guiana - total": {"text": "1205 km"},
                      "border countries": {"text": "Andorra 55 km"}}},
 "People and Society": {"Population": {"total": {"text": "68,512,806 (2025 est.)"}, "male": {"text": "33,627,639"}}},
 "Government": {"Country name": {"conventional long form": {"text": "French Republic"},
                                 "conventional short form": {"text": "France"},
                                 "local long form": {"text": "R&eacute;publique fran&ccedil;aise"}},
                "Capital": {"name": {"text": "Paris"}}, "Independence": {"text": "843"}},
 "Economy": {"Real GDP (purchasing power parity)": {
   "Real GDP (purchasing power parity) 2023": {"text": "$3.689 trillion (2023 est.)"},
   "Real GDP (purchasing power parity) 2024": {"text": "$3.732 trillion (2024 est.)"},
   "note": "<b>note:</b> data in 2021 dollars"},
  "Budget": {"revenues": {"text": "$1.29 trillion (2023 est.)"}}},
 "Communications": {"Internet country code": {"text": "metropolitan France - .fr"}}})json"},
            {"australia-oceania/wf.json", R"json({
 "Government": {"Country name": {"conventional short form": {"text": "Wallis and Futuna"}},
                "Dependency status": {"text": "overseas collectivity of France"}},
 "People and Society": {"Population": {"total": {"text": "15,851 (2025 est.)"}}},
 "Economy": {"Budget": {"revenues": {"text": "$29,730 (2005)"}},
  "Exports": {"Exports 2019": {"text": "$1.2 million (2019 est.)"}},
  "Real GDP (purchasing power parity)": {"text": "$60 million (2005 est.)"}}})json"},
            {"north-america/us.json", R"json({
 "Government": {"Country name": {"conventional long form": {"text": "United States of America"},
                                 "conventional short form": {"text": "United States"},
                                 "abbreviation": {"text": "US or USA"}},
                "Independence": {"text": "4 July 1776"}}})json"},
            {"central-america-n-caribbean/st.json", R"json({
 "Government": {"Country name": {"conventional short form": {"text": "Saint Lucia"}}, "Independence": {"text": "1979"}}})json"},
            {"antarctica/ay.json", R"json({
 "Government": {"Country name": {"conventional short form": {"text": "Antarctica"}},
                "Government type": {"text": "the <strong>Antarctic Treaty</strong>"}}})json"},
            {"europe/ee.json", R"json({
 "Government": {"Union name": {"conventional long form": {"text": "European Union"}, "abbreviation": {"text": "EU"}}}})json"},
            {"oceans/zn.json", R"json({
 "Introduction": {"Background": {"text": "The Pacific Ocean is the largest of the world's five ocean basins (followed by the Atlantic Ocean)."}},
 "Geography": {"Area": {"total ": {"text": "168.723 million sq km"}}},
 "Government": {"Country name": {"etymology": {"text": "named by MAGELLAN"}}}})json"},
            {"world/xx.json", R"json({"Geography": {"Area": {"total": {"text": "510.072 million sq km"}}}})json"},
    };
    // The JSON texts are written as raw bytes, unparsed, so malformed or unusual layouts reach the
    // importer exactly as given.
    for (const auto &[relative, json] : files)
        writeFile(root.filePath(relative), json);
    // No flags folder is set here, so this import leaves flagsFolder as ImportOptions defaults it.
    ImportOptions options;
    options.factbookFolder = root.path();
    options.outputFolder = m_output.path();
    return FactbookImporter().run(options);
}

QString ImportFixture::value(const QString &code, const QString &column)
{
    // The column is quoted as an identifier because Factbook column names contain blanks and
    // punctuation. The row is found by the id the importer derives from the two-letter code.
    const QString sql = QStringLiteral("select %1 from tbl_Country where Id = %2")
                                .arg(DatabaseWriter::quoteIdentifier(column))
                                .arg(FactbookImporter::idForCode(code));
    const QList<QStringList> rows = query(database(), sql);
    // Anything other than exactly one row, including a failed query, reads as "<no row>", so a
    // missing entity fails a comparison visibly instead of returning an empty value.
    return rows.size() == 1 ? rows.first().value(0) : QStringLiteral("<no row>");
}

void ImportFixture::init()
{
    // A new temporary folder per test, since QTest runs init() before each test function. The
    // previous one is released when the unique_ptr is reassigned.
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    const QDir root(m_temp->path());
    root.mkpath(QStringLiteral("factbook"));
    root.mkpath(QStringLiteral("png"));
    m_factbook = QDir(root.filePath(QStringLiteral("factbook")));
    m_flags = QDir(root.filePath(QStringLiteral("png")));
    // Only "factbook" and "png" are created. The "out" folder is left for the importer to make.
    m_output = QDir(root.filePath(QStringLiteral("out")));

    // SUMMARY.md lists au, ct and xx but not cc, so the tree holds one entity absent from the
    // summary.
    writeFile(m_factbook.filePath(QStringLiteral("SUMMARY.md")),
              "## Summary\n\n`au` Austria\n`ct` Central African Republic\n`xx` World\n");
    writeEntity(QStringLiteral("europe/au.json"),
                {{"Government/Country name/conventional short form", "Austria"},
                 {"Government/Country name/conventional long form", "Republic of Austria"},
                 {"Government/Capital/name", "Vienna"},
                 {"Introduction/Background", "Once an empire. ++ Now a republic."},
                 {"Geography/Area/total", "83,871 sq km"},
                 {"People and Society/Population", "8,665,550 (July 2015 est.)"},
                 {"People and Society/Population growth rate", "-0.52% (2015 est.)"},
                 {"People and Society/Birth rate", "NA"},
                 {"People and Society/Net migration rate", "NA"},
                 {"People and Society/Sex ratio/at birth", "1.05 male(s)/female"},
                 {"Economy/GDP (purchasing power parity)",
                  "$395.5 billion (2014 est.) ++ $394.1 billion (2013 est.)"},
                 {"Economy/GDP - per capita (PPP)", "$46,400 (2014 est.)"},
                 {"Transportation/Airports", "52 (2013)"},
                 {"Communications/Internet country code", ".at"}});
    // This entity's conventional short form is the literal "none", with the real name only in the
    // long form.
    writeEntity(QStringLiteral("africa/ct.json"),
                {{"Government/Country name/conventional short form", "none"},
                 {"Government/Country name/conventional long form", "Central African Republic"},
                 {"People and Society/Population", "uninhabited"},
                 {"Communications/Internet country code", ".cf"}});
    writeEntity(QStringLiteral("world/xx.json"), {{"Introduction/Background", "Globally, ..."}});
    // This entity has no conventional forms, only Dutch ones.
    writeEntity(QStringLiteral("central-america-n-caribbean/cc.json"),
                {{"Government/Country name/Dutch short form", "Curacao"},
                 {"Government/Country name/Dutch long form", "Land Curacao"},
                 {"Communications/Internet country code", ".cw"}});
    // Not an entity: only <region>/<two letters>.json files are.
    writeFile(m_factbook.filePath(QStringLiteral("meta/categories.json")), "not json at all");

    // Flag files are named by the Internet country codes (".at" gives at.png, ".cf" gives cf.png),
    // not by the entity codes au and ct.
    writeFile(m_flags.filePath(QStringLiteral("at.png")), pngFile("austria-flag"));
    writeFile(m_flags.filePath(QStringLiteral("cf.png")), pngFile("car-flag"));
}

QProcess::ExitStatus ImportFixture::runImporter(const QStringList &straceArguments, QString *errors) const
{
    QProcess importer;
    // LeakSanitizer cannot work under a tracer: a sanitized importer would
    // fail at its end for that alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The leak check is appended to any ASAN_OPTIONS already set, so other sanitizer settings are
    // kept.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    importer.setProcessEnvironment(environment);
    // strace follows child processes (-f) and discards its trace (-o /dev/null). The caller's
    // strace arguments come before the importer's command line, which passes the flags folder,
    // then the Factbook and output folders.
    importer.start(QStringLiteral("strace"),
                   QStringList{"-f", "-o", "/dev/null"} + straceArguments
                           + QStringList{KARTAVIA_IMPORTER, "--flags", m_flags.path(), m_factbook.path(),
                                         m_output.path()});
    // Waits at most two minutes.
    importer.waitForFinished(120000);
    if (errors)
        *errors = QString::fromLocal8Bit(importer.readAllStandardError());
    // strace passes the importer's end on: killed shows as a status of 137.
    return importer.exitCode() == 0 ? QProcess::NormalExit : QProcess::CrashExit;
}
