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

class ValueConverterTest : public QObject
{
    Q_OBJECT

private slots:
    void paragraphs_data();
    void paragraphs();
};

void ValueConverterTest::paragraphs_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    const int memo = int(ValueKind::Memo);
    const int line = int(ValueKind::Text);
    QTest::newRow("memo: ++ parts") << memo << "First.  ++ Second ++ ++Third."
                                    << "First.\r\nSecond\r\nThird.";
    QTest::newRow("memo: line breaks") << memo << "a 1%\nb 2%\r\n\r\nc"
                                       << "a 1%\r\nb 2%\r\nc";
    QTest::newRow("memo: one paragraph") << memo << "  just   one "
                                         << "just one";
    QTest::newRow("text: one line") << line << "a ++ b. ++ c"
                                    << "a; b. c";
    // A line break in a one-line text is a paragraph break (the newer layout's <br>).
    QTest::newRow("text: line break") << line << "a\nb"
                                      << "a\r\nb";
}

void ValueConverterTest::paragraphs()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    ColumnSpec column;
    column.name = QStringLiteral("Background");
    column.kind = ValueKind(kind);
    QCOMPARE(ValueConverter::convert(column, text, true).value.toString(), stored);
}

QTEST_GUILESS_MAIN(ValueConverterTest)
#include "ValueConverterTest.moc"
