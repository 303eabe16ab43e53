/*
 * Checks FlagMatcher::isoCode, which turns an entity's code and its internet-code text into the
 * lower-case two-letter code of the flag to show, or an empty string for no flag. Each data row
 * gives both inputs and the expected result. The rows cover plain, upper-case and multi-entry
 * texts, and texts with notes. They also cover a table keyed by entity code, which supplies a code
 * when the text has none and wins over the text when both exist. Last come texts that contain no
 * two-letter code.
 */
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

class FlagMatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void isoCode_data();
    void isoCode();
};

void FlagMatcherTest::isoCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("internet");
    QTest::addColumn<QString>("iso");
    QTest::newRow("plain") << "au"
                           << ".at"
                           << "at";
    QTest::newRow("upper case") << "gm"
                                << ".DE"
                                << "de";
    // .uk is expected to give gb rather than the code as written in the text.
    QTest::newRow(".uk is GB") << "uk"
                               << ".uk"
                               << "gb";
    QTest::newRow("first of several") << "fr"
                                      << "metropolitan France - .fr; French Guiana - .gf"
                                      << "fr";
    // Only the first code counts, so the .su inside the quoted note is ignored.
    QTest::newRow("with a note") << "rs"
                                 << ".ru; note - Russia also has \".su\""
                                 << "ru";
    QTest::newRow("table: no code, parent's flag") << "at"
                                                   << ""
                                                   << "au";
    QTest::newRow("table: Kosovo") << "kv"
                                   << ""
                                   << "xk";
    QTest::newRow("table: US territory") << "wq"
                                         << ""
                                         << "us";
    // The table's entry wins over the .ps in the text, and that entry is empty, so no flag is
    // expected.
    QTest::newRow("table overrides the code") << "gz"
                                              << ".ps; note - same as West Bank"
                                              << "";
    QTest::newRow("no code, not in the table") << "xx"
                                               << ""
                                               << "";
    QTest::newRow("no two-letter code") << "zz"
                                        << "none"
                                        << "";
}

void FlagMatcherTest::isoCode()
{
    QFETCH(QString, code);
    QFETCH(QString, internet);
    QFETCH(QString, iso);
    QCOMPARE(FlagMatcher::isoCode(code, internet), iso);
}

QTEST_GUILESS_MAIN(FlagMatcherTest)
#include "FlagMatcherTest.moc"
