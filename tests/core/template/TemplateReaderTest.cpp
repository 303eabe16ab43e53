/*
 * Tests TemplateReader, which reads a template text file into clsItemCol tabs holding clsFieldCol
 * fields. From the cases here, a "!" line opens a tab and records its 1-based line number, a "~"
 * line opens a group, and a field line splits on bars into name, precision and trailer. An empty
 * line must come before the fields that follow. Each test writes bytes to a fresh temporary file
 * through write, reads them through readBytes, then flattens the result with describe and compares
 * one string. On failure an AppError is thrown and whatever was added before the failing line
 * stays.
 */
#include "core/errors/AppError.h"
#include "core/template/TemplateReader.h"
#include "core/template/clsItemCol.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The model in one line: Tab@line[field/precision/trailer,Group{...}].
QString describe(const clsFieldCol &fields)
{
    // A field with sub-fields prints as Name{...}, any other as Name/precision/trailer, so a group
    // that got no sub-fields prints like a plain field.
    QStringList parts;
    for (qint16 i = 1; i <= fields.Count(); ++i) {
        const auto field = fields.Item(i);
        if (field->Fields()->Count() > 0)
            parts << field->Name + QLatin1Char('{') + describe(*field->Fields()) + QLatin1Char('}');
        else
            parts << field->Name + QLatin1Char('/') + QString::number(field->Precision) + QLatin1Char('/')
                            + field->Trailer;
    }
    return parts.join(QLatin1Char(','));
}

// Tabs are joined with no separator as Caption@line[fields].
QString describe(const clsItemCol &tabs)
{
    QString text;
    for (qint16 i = 1; i <= tabs.Count(); ++i) {
        const auto tab = tabs.Item(i);
        text += tab->FieldName + QLatin1Char('@') + QString::number(tab->LineNumber) + QLatin1Char('[')
                + describe(*tab->Fields()) + QLatin1Char(']');
    }
    return text;
}

} // namespace

class TemplateReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsTheWorkedExample();
    void failureStopsAndKeepsWhatWasRead_data();
    void failureStopsAndKeepsWhatWasRead();
    void precision_data();
    void precision();
    void lines_data();
    void lines();
    void decoding_data();
    void decoding();
    void addsToWhatTheCollectionHolds();
    void missingFileIs53AndNamesTheFile();
    void folderIsNoTemplate_data();
    void folderIsNoTemplate();
    void unreadableFileIsPermissionDenied();

private:
    QString write(const QByteArray &bytes);
    // Reads the bytes through a real file; gives the error number, 0 when none.
    int readBytes(const QByteArray &bytes, clsItemCol &tabs);

    // Held by pointer so that init can give each test function a new empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TemplateReaderTest::init()
{
    // QTest runs init before every test function, so template.txt never leaks from one test into
    // the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TemplateReaderTest::write(const QByteArray &bytes)
{
    const QString path = m_dir->filePath(QStringLiteral("template.txt"));
    QFile file(path);
    // A failed or short write aborts the whole run, since every reader test depends on the file
    // holding exactly these bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

int TemplateReaderTest::readBytes(const QByteArray &bytes, clsItemCol &tabs)
{
    const QString path = write(bytes);
    try {
        TemplateReader::read(path, tabs);
    } catch (const AppError &error) {
        return error.number();
    }
    return 0;
}

void TemplateReaderTest::readsTheWorkedExample()
{
    clsItemCol tabs;
    QCOMPARE(readBytes("!Overview\r\n"
                       "\r\n"
                       "ColumnA|0|km|\r\n"
                       "~Parts\r\n"
                       "ColumnB|2|%|\r\n"
                       "ColumnC|2|%|\r\n"
                       "\r\n"
                       "ColumnD|1||\r\n"
                       "!Picture\r\n",
                       tabs),
             0);

    QCOMPARE(tabs.Count(), qint16(2));
    const auto overview = tabs.Item(1);
    QCOMPARE(overview->FieldName, QStringLiteral("Overview"));
    // LineNumber is the 1-based line of the tab mark, so Picture on the ninth line records 9.
    QCOMPARE(overview->LineNumber, 1);
    const auto fields = overview->Fields();
    QCOMPARE(fields->Count(), qint16(3));

    const auto columnA = fields->Item(1);
    QCOMPARE(columnA->Name, QStringLiteral("ColumnA"));
    QCOMPARE(columnA->Precision, qint16(0));
    QCOMPARE(columnA->Trailer, QStringLiteral("km"));
    QCOMPARE(columnA->Fields()->Count(), qint16(0));

    const auto parts = fields->Item(2);
    // ~Parts becomes a field with an empty trailer and precision 0 that collects the field lines
    // after it until the empty line; ColumnD then goes back into the tab's own list.
    QCOMPARE(parts->Name, QStringLiteral("Parts"));
    QCOMPARE(parts->Trailer, QString());
    QCOMPARE(parts->Precision, qint16(0));
    QCOMPARE(parts->Fields()->Count(), qint16(2));
    QCOMPARE(parts->Fields()->Item(1)->Name, QStringLiteral("ColumnB"));
    QCOMPARE(parts->Fields()->Item(2)->Name, QStringLiteral("ColumnC"));
    QCOMPARE(parts->Fields()->Item(2)->Precision, qint16(2));
    QCOMPARE(parts->Fields()->Item(2)->Trailer, QStringLiteral("%"));

    const auto columnD = fields->Item(3);
    QCOMPARE(columnD->Name, QStringLiteral("ColumnD"));
    QCOMPARE(columnD->Precision, qint16(1));
    QCOMPARE(columnD->Trailer, QString());

    const auto picture = tabs.Item(2);
    QCOMPARE(picture->FieldName, QStringLiteral("Picture"));
    QCOMPARE(picture->LineNumber, 9);
    QCOMPARE(picture->Fields()->Count(), qint16(0));
}

void TemplateReaderTest::failureStopsAndKeepsWhatWasRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("model");

    // A group line, an empty line or a field line before any tab, or a field line straight after a
    // tab line, gives 91.
    QTest::newRow("group before any tab") << QByteArray("~Group\r\n!T\r\n") << 91 << "";
    QTest::newRow("first line empty") << QByteArray("\r\n!T\r\n\r\na|0||\r\n") << 91 << "";
    // The tab is kept, but its first field line, with no empty line before it, fails.
    QTest::newRow("field right after the first tab")
            << QByteArray("!T\r\na|0||\r\n\r\nb|0||\r\n") << 91 << "T@1[]";
    QTest::newRow("field line of bars alone before any tab") << QByteArray("|||\r\n!T\r\n") << 91 << "";
    // "b|1" has one bar and gives 5; a, read before it, stays, and nothing after b is read.
    QTest::newRow("single bar") << QByteArray("!T\r\n\r\na|1|x|\r\nb|1\r\nc|1|x|\r\n!U\r\n") << 5 << "T@1[a/1/x]";
    QTest::newRow("two bars") << QByteArray("!T\r\n\r\n~G\r\na|1|x|\r\nb|1|x\r\n!U\r\n") << 5 << "T@1[G{a/1/x}]";
    // A precision outside the qint16 range gives 6.
    QTest::newRow("precision above 16 bits")
            << QByteArray("!T\r\n\r\na|2||\r\nb|40000||\r\nc|2||\r\n") << 6 << "T@1[a/2/]";
    QTest::newRow("precision below 16 bits") << QByteArray("!T\r\n\r\nb|-32769||\r\n") << 6 << "T@1[]";
    // 32767.5 rounds half to even to 32768, one past the range.
    QTest::newRow("32767.5 rounds to 32768") << QByteArray("!T\r\n\r\nb|32767.5||\r\n") << 6 << "T@1[]";
    QTest::newRow("precision out of range") << QByteArray("!T\r\n\r\nb|1e400||\r\n") << 6 << "T@1[]";
    // Two faults on one line: the bars are all looked for first, the
    // precision is rounded next, and the collection is needed only to add.
    QTest::newRow("no third bar and precision out of range")
            << QByteArray("!T\r\n\r\na|1||\r\nb|40000|\r\n") << 5 << "T@1[a/1/]";
    // Bar faults are checked before the empty-line rule, so these give 5 and not 91.
    QTest::newRow("single bar before any collection") << QByteArray("!T\r\nb|\r\n") << 5 << "T@1[]";
    QTest::newRow("no third bar before any collection") << QByteArray("!T\r\nb|1|x\r\n") << 5 << "T@1[]";
    // The precision check also comes before the empty-line rule, giving 6.
    QTest::newRow("precision out of range before any collection")
            << QByteArray("!T\r\nb|40000||\r\n") << 6 << "T@1[]";
    // A line before any tab with both faults still gives 5, the bar fault.
    QTest::newRow("all three on one line") << QByteArray("b|40000|\r\n") << 5 << "";
}

void TemplateReaderTest::failureStopsAndKeepsWhatWasRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QFETCH(QString, model);

    clsItemCol tabs;
    // The model is compared even on failure, which shows what was kept.
    QCOMPARE(readBytes(bytes, tabs), error);
    QCOMPARE(describe(tabs), model);
}

void TemplateReaderTest::precision_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("precision");

    // Precision uses the leading number, rounded half to even: "2.5" is 2, "3.5" is 4 and "2,7" is
    // 2; text without digits is 0.
    QTest::newRow("2.5 to even") << QByteArray("2.5") << 2;
    QTest::newRow("3.5 to even") << QByteArray("3.5") << 4;
    QTest::newRow("exponent") << QByteArray("1e1") << 10;
    QTest::newRow("letters") << QByteArray("abc") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    QTest::newRow("blanks and unit") << QByteArray(" 3 places") << 3;
    QTest::newRow("comma") << QByteArray("2,7") << 2;
    QTest::newRow("lowest") << QByteArray("-32768") << -32768;
    QTest::newRow("highest") << QByteArray("32767") << 32767;
}

void TemplateReaderTest::precision()
{
    QFETCH(QByteArray, text);
    QFETCH(int, precision);

    clsItemCol tabs;
    // A tab, the needed empty line, then one field whose precision text comes from the row.
    QCOMPARE(readBytes("!T\r\n\r\nfield|" + text + "|u|\r\n", tabs), 0);
    QCOMPARE(tabs.Item(1)->Fields()->Item(1)->Precision, qint16(precision));
}

void TemplateReaderTest::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("model");

    QTest::newRow("empty file") << QByteArray() << "";
    // With no empty line after "!B", y still joins A; B gets fields only after an empty line, as z
    // does in the next row.
    QTest::newRow("fields after a later tab go to the previous tab")
            << QByteArray("!A\r\n\r\nx|0||\r\n!B\r\ny|0||\r\n") << "A@1[x/0/,y/0/]B@4[]";
    QTest::newRow("fields after a later tab go to an open group")
            << QByteArray("!A\r\n\r\n~G\r\nx|0||\r\n!B\r\ny|0||\r\n\r\nz|0||\r\n")
            << "A@1[G{x/0/,y/0/}]B@5[z/0/]";
    QTest::newRow("empty line ends the group")
            << QByteArray("!A\r\n\r\n~G\r\nx|0||\r\n\r\ny|0||\r\n") << "A@1[G{x/0/},y/0/]";
    QTest::newRow("group line in a group starts another group")
            << QByteArray("!A\r\n\r\n~G\r\nx|0||\r\n~H\r\ny|0||\r\n") << "A@1[G{x/0/},H{y/0/}]";
    // A group directly followed by an empty line has no sub-fields and shows as the plain entry
    // G/0/.
    QTest::newRow("group closed at once is a plain entry")
            << QByteArray("!A\r\n\r\n~G\r\n\r\nx|0||\r\n") << "A@1[G/0/,x/0/]";
    // A line of only spaces neither ends the group nor counts as the empty line.
    QTest::newRow("line of spaces is ignored")
            << QByteArray("!A\r\n\r\n~G\r\n   \r\nx|0||\r\n") << "A@1[G{x/0/}]";
    QTest::newRow("line without a bar is ignored")
            << QByteArray("!A\r\nnote\r\n\r\nx|0||\r\n!B\r\n") << "A@1[x/0/]B@5[]";
    // Tab and group captions are taken whole, bars included.
    QTest::newRow("bars in tab and group lines")
            << QByteArray("!A|b|\r\n\r\n~G|1|u|\r\nx|0||\r\n") << "A|b|@1[G|1|u|{x/0/}]";
    // Only spaces are trimmed from captions; tab characters stay.
    QTest::newRow("only spaces are trimmed from captions")
            << QByteArray("!  My tab  \r\n!\tTabbed\t \r\n\r\n~ Sub group \r\n")
            << "My tab@1[]\tTabbed\t@2[Sub group/0/]";
    QTest::newRow("tab line of the mark alone") << QByteArray("!\r\n") << "@1[]";
    QTest::newRow("spaces in names and trailers kept")
            << QByteArray("!A\r\n\r\n Col A |1| km |\r\n") << "A@1[ Col A /1/ km ]";
    // Only the first three segments are used.
    QTest::newRow("fourth segment ignored") << QByteArray("!A\r\n\r\nx|1|u|extra|more|\r\n") << "A@1[x/1/u]";
    QTest::newRow("empty segments") << QByteArray("!A\r\n\r\n|||\r\n") << "A@1[/0/]";
    // LF, CR and CRLF each end one line, and every end counts toward LineNumber.
    QTest::newRow("line feeds") << QByteArray("!A\n\nx|0||\n!B\n") << "A@1[x/0/]B@4[]";
    QTest::newRow("carriage returns") << QByteArray("!A\r\rx|0||\r!B\r") << "A@1[x/0/]B@4[]";
    QTest::newRow("mixed line ends") << QByteArray("!A\n\r\nx|0||\r\r\n!B") << "A@1[x/0/]B@5[]";
    // LF then CR are two ends, which gives the empty line the field needs.
    QTest::newRow("line feed then return is two ends") << QByteArray("!A\n\rx|0||\r\n") << "A@1[x/0/]";
    QTest::newRow("last line without terminator") << QByteArray("!A\r\n\r\nx|2|u|") << "A@1[x/2/u]";
    QTest::newRow("trailing empty lines") << QByteArray("!A\r\n\r\n\r\n\r\n!B") << "A@1[]B@5[]";
}

void TemplateReaderTest::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, model);

    clsItemCol tabs;
    QCOMPARE(readBytes(bytes, tabs), 0);
    QCOMPARE(describe(tabs), model);
}

void TemplateReaderTest::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("model");

    // The same caption and trailer written in UTF-8 and in Windows-1252 read as the same text;
    // bytes that are not valid UTF-8 are read as Windows-1252.
    QTest::newRow("UTF-8") << QByteArray("!Caf\xC3\xA9\r\n\r\nx|0|\xE2\x82\xAC|\r\n")
                           << QStringLiteral("Caf\u00E9@1[x/0/\u20AC]");
    QTest::newRow("Windows-1252") << QByteArray("!Caf\xE9\r\n\r\nx|0|\x80|\r\n")
                                  << QStringLiteral("Caf\u00E9@1[x/0/\u20AC]");
    // A leading UTF-8 byte-order mark is dropped, even when the rest is then read as Windows-1252.
    QTest::newRow("UTF-8 byte-order mark dropped") << QByteArray("\xEF\xBB\xBF!A\r\n") << "A@1[]";
    QTest::newRow("mark dropped before Windows-1252")
            << QByteArray("\xEF\xBB\xBF!\xE9t\xE9\r\n") << QStringLiteral("\u00E9t\u00E9@1[]");
}

void TemplateReaderTest::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, model);

    clsItemCol tabs;
    QCOMPARE(readBytes(bytes, tabs), 0);
    QCOMPARE(describe(tabs), model);
}

void TemplateReaderTest::addsToWhatTheCollectionHolds()
{
    clsItemCol tabs;
    tabs.Add(QStringLiteral("Before"), 0);
    // readText reads in-memory text and appends to the tabs already held; line numbers count from
    // the text's own first line.
    TemplateReader::readText("!After\r\n", tabs);
    QCOMPARE(describe(tabs), QStringLiteral("Before@0[]After@1[]"));
}

void TemplateReaderTest::missingFileIs53AndNamesTheFile()
{
    clsItemCol tabs;
    const QString path = m_dir->filePath(QStringLiteral("absent.txt"));
    try {
        TemplateReader::read(path, tabs);
        QFAIL("a missing file was read");
    } catch (const AppError &error) {
        QCOMPARE(error.number(), 53);
        QVERIFY(error.description().startsWith(QStringLiteral("File not found")));
        // The description gives the path with native separators.
        QVERIFY(error.description().contains(QDir::toNativeSeparators(path)));
    }
    // Nothing is added when the file cannot be opened.
    QCOMPARE(tabs.Count(), qint16(0));
}

void TemplateReaderTest::folderIsNoTemplate_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("folder") << false;
    QTest::newRow("named pipe") << true;
}

// Neither may be opened as a template: a pipe would wait for a writer.
void TemplateReaderTest::folderIsNoTemplate()
{
    QFETCH(bool, pipe);
    QString path = m_dir->path();
    if (pipe) {
        path = m_dir->filePath(QStringLiteral("template.txt"));
        // mkfifo creates a named pipe at the template path; this needs a POSIX system.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    clsItemCol tabs;
    try {
        TemplateReader::read(path, tabs);
        QFAIL("something that is no file was read");
    } catch (const AppError &error) {
        // A folder and a pipe both give 75.
        QCOMPARE(error.number(), 75);
        QVERIFY(error.description().contains(QDir::toNativeSeparators(path)));
    }
    QCOMPARE(tabs.Count(), qint16(0));
}

void TemplateReaderTest::unreadableFileIsPermissionDenied()
{
    const QString path = write("!A\r\n");
    // Leaves the owner with write permission only, so reading should be refused.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QFile probe(path);
    // If the file still opens, this user cannot be refused and the error cannot be provoked, so
    // the test is skipped.
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions");

    clsItemCol tabs;
    try {
        TemplateReader::read(path, tabs);
        QFAIL("an unreadable file was read");
    } catch (const AppError &error) {
        // An unreadable file gives 70, and nothing is added.
        QCOMPARE(error.number(), 70);
    }
    QCOMPARE(tabs.Count(), qint16(0));
}

QTEST_GUILESS_MAIN(TemplateReaderTest)
#include "TemplateReaderTest.moc"
