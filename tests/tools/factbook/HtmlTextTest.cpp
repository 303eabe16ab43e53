/*
 * Checks HtmlText::toPlain, which turns Factbook HTML fragments into plain text. Tags go, breaks
 * and paragraphs become CR LF, and known character references are decoded. Each row gives an input
 * and the exact text expected from it.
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

class HtmlTextTest : public QObject
{
    Q_OBJECT

private slots:
    void htmlBecomesPlainText_data();
    void htmlBecomesPlainText();
};

void HtmlTextTest::htmlBecomesPlainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::newRow("emphasis dropped") << "<strong>note:</strong> <em>Francia</em>"
                                      << "note: Francia";
    // Two <br> with spaces around them give one CR LF, the same as a single "<br/>", and the
    // spaces beside the breaks go.
    QTest::newRow("breaks: one paragraph break") << "a <br><br> b<br/>c"
                                                 << "a\r\nb\r\nc";
    QTest::newRow("paragraphs") << "<p>one</p><p>two</p>"
                                << "one\r\ntwo";
    // Named, decimal and hex references all decode; &#233; and &#xE9; both give é.
    QTest::newRow("entities") << "R&eacute;publique &amp; C&ocirc;te &#233;&#xE9; &rsquo;"
                              << "République & Côte éé \u2019";
    QTest::newRow("escaped tag stays visible") << "&lt;b&gt;bold&lt;/b&gt;"
                                               << "<b>bold</b>";
    // An unknown reference is kept as written.
    QTest::newRow("unknown entity kept") << "a &bogus; b"
                                         << "a &bogus; b";
    // A reference to a control character is left undecoded.
    QTest::newRow("control character refused") << "a&#7;b"
                                               << "a&#7;b";
    QTest::newRow("no-break space") << "a&nbsp;b"
                                    << "a b";
    // A '<' that does not open a tag stays as text.
    QTest::newRow("less-than in a text") << "<1% of GDP"
                                         << "<1% of GDP";
    QTest::newRow("breaks at the ends") << "<br>a<br>"
                                        << "a";
}

void HtmlTextTest::htmlBecomesPlainText()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    // The check after this searches the output for '<', a letter or '/', then '>' with no angle
    // bracket between. It passes for "&lt;b&gt;" input, whose expected output "<b>bold</b>"
    // matches that pattern.
    QCOMPARE(HtmlText::toPlain(html), plain);
    // No tag is ever left.
    QVERIFY(!QRegularExpression("<[A-Za-z/][^<>]*>").match(HtmlText::toPlain(html)).hasMatch()
            || html.contains("&lt;"));
}

QTEST_GUILESS_MAIN(HtmlTextTest)
#include "HtmlTextTest.moc"
