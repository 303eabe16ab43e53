#include "tools/ColumnCatalog.h"
#include "tools/DatabaseWriter.h"
#include "tools/FactbookImporter.h"
#include "tools/FlagMatcher.h"
#include "tools/ImportError.h"
#include "tools/TemplateWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// {"Government": {"Country name": {"conventional short form": {"text": "..."}}}} from a path and a text.
void put(QJsonObject &root, const QStringList &path, const QString &text)
{
    if (path.isEmpty()) {
        root.insert(QStringLiteral("text"), text);
        return;
    }
    QJsonObject child = root.value(path.first()).toObject();
    put(child, path.mid(1), text);
    root.insert(path.first(), child);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct DbCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
struct StatementCloser
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

// Rows of a query as texts ("" for Null, "NULL" is never a Factbook value).
QList<QStringList> query(const QString &database, const QString &sql)
{
    QList<QStringList> rows;
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(database).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, DbCloser> db(raw);
    sqlite3_stmt *rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.toUtf8().constData(), -1, &rawStatement, nullptr) != SQLITE_OK) {
        qWarning("%s: %s", qPrintable(sql), sqlite3_errmsg(db.get()));
        return rows;
    }
    std::unique_ptr<sqlite3_stmt, StatementCloser> statement(rawStatement);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        QStringList row;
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

QString declaredType(const QString &database, const QString &column)
{
    for (const QStringList &row : query(database, QStringLiteral("PRAGMA table_info(tbl_Country)"))) {
        if (row.value(1) == column)
            return row.value(2);
    }
    return {};
}

} // namespace

class FactbookImporterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void importWritesTypedValues();
    void notAvailableDependsOnTheColumn();
    void names_data();
    void names();
    void flagsAreCopiedAndNamed();
    void idsAreStable();
    void shortNameCollationIgnoresCase();
    void malformedInputLeavesTheOldDatabase();
    void failedWriteLeavesNoPartialFile();
    void missingFolderIsNamed();
    void isoCode_data();
    void isoCode();
    void templateLayout();

private:
    QString entityPath(const QString &relative) const { return m_factbook.filePath(relative); }
    void writeEntity(const QString &relative, const QList<QPair<QString, QString>> &facts);
    ImportSummary import();
    QString database() const { return m_output.filePath(QStringLiteral("kartavia.mdb")); }
    QString value(const QString &code, const QString &column);

    std::unique_ptr<QTemporaryDir> m_temp;
    QDir m_factbook;
    QDir m_flags;
    QDir m_output;
};

void FactbookImporterTest::writeEntity(const QString &relative, const QList<QPair<QString, QString>> &facts)
{
    QJsonObject root;
    for (const auto &[path, text] : facts)
        put(root, path.split(u'/'), text);
    writeFile(entityPath(relative), QJsonDocument(root).toJson());
}

ImportSummary FactbookImporterTest::import()
{
    ImportOptions options;
    options.factbookFolder = m_factbook.path();
    options.flagsFolder = m_flags.path();
    options.outputFolder = m_output.path();
    return FactbookImporter(ColumnCatalog::factbook()).run(options);
}

QString FactbookImporterTest::value(const QString &code, const QString &column)
{
    const QString sql = QStringLiteral("select %1 from tbl_Country where Id = %2")
                            .arg(DatabaseWriter::quoteIdentifier(column))
                            .arg(FactbookImporter::idForCode(code));
    const QList<QStringList> rows = query(database(), sql);
    return rows.size() == 1 ? rows.first().value(0) : QStringLiteral("<no row>");
}

void FactbookImporterTest::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    const QDir root(m_temp->path());
    root.mkpath(QStringLiteral("factbook"));
    root.mkpath(QStringLiteral("png"));
    m_factbook = QDir(root.filePath(QStringLiteral("factbook")));
    m_flags = QDir(root.filePath(QStringLiteral("png")));
    m_output = QDir(root.filePath(QStringLiteral("out")));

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
    writeEntity(QStringLiteral("africa/ct.json"),
                {{"Government/Country name/conventional short form", "none"},
                 {"Government/Country name/conventional long form", "Central African Republic"},
                 {"People and Society/Population", "uninhabited"},
                 {"Communications/Internet country code", ".cf"}});
    writeEntity(QStringLiteral("world/xx.json"), {{"Introduction/Background", "Globally, ..."}});
    writeEntity(QStringLiteral("central-america-n-caribbean/cc.json"),
                {{"Government/Country name/Dutch short form", "Curacao"},
                 {"Government/Country name/Dutch long form", "Land Curacao"},
                 {"Communications/Internet country code", ".cw"}});
    // Not an entity: only <region>/<two letters>.json files are.
    writeFile(m_factbook.filePath(QStringLiteral("meta/categories.json")), "not json at all");

    writeFile(m_flags.filePath(QStringLiteral("at.png")), "austria-flag");
    writeFile(m_flags.filePath(QStringLiteral("cf.png")), "car-flag");
}

void FactbookImporterTest::importWritesTypedValues()
{
    const ImportSummary summary = import();
    QCOMPARE(summary.entities, 4);
    QCOMPARE(summary.columns, ColumnCatalog::factbook().columns().size());

    QCOMPARE(value("au", "Total area"), "83871.0");
    QCOMPARE(value("au", "Population"), "8665550.0");
    QCOMPARE(value("au", "Population growth rate"), "-0.52");
    QCOMPARE(value("au", "Sex ratio at birth"), "1.05");
    QCOMPARE(value("au", "GDP (PPP)").toDouble(), 395500.0); // in millions
    QCOMPARE(value("au", "GDP per capita (PPP)").toDouble(), 46400.0);
    QCOMPARE(value("au", "Airports"), "52");
    QCOMPARE(value("au", "Capital"), "Vienna");
    QCOMPARE(value("au", "Background"), "Once an empire. Now a republic.");
    QCOMPARE(value("ct", "Population"), "NULL"); // "uninhabited"
    QCOMPARE(value("xx", "Capital"), "NULL");

    QCOMPARE(declaredType(database(), "Id"), "LONG");
    QCOMPARE(declaredType(database(), "Total area"), "DOUBLE");
    QCOMPARE(declaredType(database(), "GDP per capita (PPP)"), "CURRENCY");
    QCOMPARE(declaredType(database(), "Airports"), "SHORT");
    QCOMPARE(declaredType(database(), "Capital"), "TEXT");
    QCOMPARE(declaredType(database(), "Background"), "LONGTEXT");
    QVERIFY(!QFile::exists(database() + ".partial"));
}

void FactbookImporterTest::notAvailableDependsOnTheColumn()
{
    const ImportSummary summary = import();
    // A birth rate cannot be negative: -1 is free to mean "NA".
    QCOMPARE(value("au", "Birth rate"), "-1.0");
    // Migration can be negative: a -1 would be a real value, so NA stays empty.
    QCOMPARE(value("au", "Net migration rate"), "NULL");
    QCOMPARE(summary.valuesNotAvailable, 1);
}

void FactbookImporterTest::names_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("longName");
    QTest::newRow("conventional forms") << "au" << "Austria" << "Republic of Austria";
    QTest::newRow("none kept as it stands") << "ct" << "none" << "Central African Republic";
    QTest::newRow("no country name: SUMMARY.md") << "xx" << "World" << "World";
    QTest::newRow("no country name, not in SUMMARY.md: local form") << "cc" << "Curacao" << "Land Curacao";
}

void FactbookImporterTest::names()
{
    QFETCH(QString, code);
    QFETCH(QString, shortName);
    QFETCH(QString, longName);
    import();
    QCOMPARE(value(code, "CountryNameShort"), shortName);
    QCOMPARE(value(code, "CountryNameLong"), longName);
}

void FactbookImporterTest::flagsAreCopiedAndNamed()
{
    const ImportSummary summary = import();
    QCOMPARE(summary.flagsFound, 2);
    QCOMPARE(value("au", "picname"), "flags/at.png");
    QCOMPARE(readFile(m_output.filePath("flags/at.png")), QByteArray("austria-flag"));
    QCOMPARE(value("ct", "picname"), "flags/cf.png");
    QCOMPARE(value("cc", "picname"), "NULL"); // .cw has no picture in the folder
    QCOMPARE(value("xx", "picname"), "NULL");
}

void FactbookImporterTest::idsAreStable()
{
    QCOMPARE(FactbookImporter::idForCode("aa"), 1);
    QCOMPARE(FactbookImporter::idForCode("au"), 21);
    QCOMPARE(FactbookImporter::idForCode("zz"), 676);
    QVERIFY_THROWS_EXCEPTION(ImportError, FactbookImporter::idForCode("a1"));

    import();
    const auto ids = [this] {
        return query(database(), "select Id, CountryNameLong from tbl_Country order by CountryNameLong");
    };
    const QList<QStringList> first = ids();
    // A new entity that sorts before the others changes no Id.
    writeEntity(QStringLiteral("africa/ag.json"),
                {{"Government/Country name/conventional short form", "Algeria"},
                 {"Government/Country name/conventional long form", "A Republic"}});
    import();
    QList<QStringList> second = ids();
    QCOMPARE(second.size(), first.size() + 1);
    QCOMPARE(second.takeFirst(), QStringList({QString::number(FactbookImporter::idForCode("ag")), "A Republic"}));
    QCOMPARE(second, first);
}

void FactbookImporterTest::shortNameCollationIgnoresCase()
{
    ColumnSpec capital;
    capital.name = QStringLiteral("Capital");
    QList<CountryRow> rows;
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
    QCOMPARE(order, QStringList({"alpha", "beta", "Delta", "Gamma", "NONE"}));
    QCOMPARE(query(path, "select Id from tbl_Country where CountryNameShort = 'none'"), QList<QStringList>{{"5"}});
}

void FactbookImporterTest::malformedInputLeavesTheOldDatabase()
{
    QDir().mkpath(m_output.path());
    writeFile(database(), "the previous database");
    writeFile(m_output.filePath("template.txt"), "the previous template");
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
    QVERIFY(!QFile::exists(database() + ".partial"));
    QVERIFY(!QFile::exists(m_output.filePath("flags")));
}

void FactbookImporterTest::failedWriteLeavesNoPartialFile()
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
    QVERIFY(!QFile::exists(database() + ".partial"));
}

void FactbookImporterTest::missingFolderIsNamed()
{
    ImportOptions options;
    options.factbookFolder = m_factbook.filePath(QStringLiteral("no-such-folder"));
    options.outputFolder = m_output.path();
    try {
        FactbookImporter(ColumnCatalog::factbook()).run(options);
        QFAIL("a missing folder must stop the import");
    } catch (const ImportError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("no-such-folder")), qPrintable(error.message()));
    }
    QVERIFY(!QFile::exists(database()));

    QDir(m_factbook.filePath("empty")).mkpath(".");
    options.factbookFolder = m_factbook.filePath("empty");
    QVERIFY_THROWS_EXCEPTION(ImportError, FactbookImporter(ColumnCatalog::factbook()).run(options));
}

void FactbookImporterTest::isoCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("internet");
    QTest::addColumn<QString>("iso");
    QTest::newRow("plain") << "au" << ".at" << "at";
    QTest::newRow("upper case") << "gm" << ".DE" << "de";
    QTest::newRow(".uk is GB") << "uk" << ".uk" << "gb";
    QTest::newRow("first of several") << "fr" << "metropolitan France - .fr; French Guiana - .gf" << "fr";
    QTest::newRow("with a note") << "rs" << ".ru; note - Russia also has \".su\"" << "ru";
    QTest::newRow("table: no code, parent's flag") << "at" << "" << "au";
    QTest::newRow("table: Kosovo") << "kv" << "" << "xk";
    QTest::newRow("table: US territory") << "wq" << "" << "us";
    QTest::newRow("table overrides the code") << "gz" << ".ps; note - same as West Bank" << "";
    QTest::newRow("no code, not in the table") << "xx" << "" << "";
    QTest::newRow("no two-letter code") << "zz" << "none" << "";
}

void FactbookImporterTest::isoCode()
{
    QFETCH(QString, code);
    QFETCH(QString, internet);
    QFETCH(QString, iso);
    QCOMPARE(FlagMatcher::isoCode(code, internet), iso);
}

void FactbookImporterTest::templateLayout()
{
    ColumnSpec area{"Total area", {"Geography", "Area", "total"}, ValueKind::Double, 0, "sq km", 1.0, false, "Area",
                    "Geography"};
    ColumnSpec water = area;
    water.name = "Water area";
    ColumnSpec coast{"Coastline", {"Geography", "Coastline"}, ValueKind::Double, 1, "km", 1.0, false, {},
                     "Geography"};
    ColumnSpec capital{"Capital", {"Government", "Capital", "name"}, ValueKind::Text, 0, {}, 1.0, false, {},
                       "Overview"};
    const ColumnCatalog catalog({capital, area, water, coast}, {"Overview", "Geography"}, "Flag");
    QCOMPARE(TemplateWriter::render(catalog),
             QByteArray("!Overview\r\n\r\nCapital|0||\r\n!Geography\r\n\r\n~Area\r\nTotal area|0|sq km|\r\n"
                        "Water area|0|sq km|\r\n\r\nCoastline|1|km|\r\n!Flag\r\n"));

    // The shipped template: every line ends in CR LF, the picture tab comes last.
    const QByteArray text = TemplateWriter::render(ColumnCatalog::factbook());
    QVERIFY(text.endsWith("\r\n!Flag\r\n"));
    QCOMPARE(text.count('\n'), text.count("\r\n"));
    QCOMPARE(text.count('\r'), text.count("\r\n"));
    QVERIFY_THROWS_EXCEPTION(ImportError, ColumnCatalog({capital, capital}, {"Overview"}, "Flag"));
    ColumnSpec barred = capital;
    barred.name = "Capital|city";
    QVERIFY_THROWS_EXCEPTION(ImportError, ColumnCatalog({barred}, {"Overview"}, "Flag"));
}

QTEST_GUILESS_MAIN(FactbookImporterTest)
#include "FactbookImporterTest.moc"
