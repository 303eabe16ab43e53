/*
 * Checks that texts of any length, from the template file, the country table or the compare
 * window's data, reach visible widgets cut to at most MostShown characters, while the detail
 * window and clipboard copies still carry the whole value. The cut in ShownText::bounded is first
 * checked against small cases built by hand. Then a MainWindowFixture writes a template and SQL in
 * which @ and ^ become ten million characters of text, starts the main window, hovers every tree
 * node and list row so their tooltips are set, and measures every shown text. Finally one list row
 * is double-clicked, and the fixture's modal hook records what the opened window holds and what a
 * select-all copy gives.
 */
#include "dialogs/frmCompare.h"
#include "support/MainWindowFixture.h"
#include "toolkit/ImageList.h"
#include "toolkit/ShownText.h"
#include "toolkit/TabStrip.h"
#include "toolkit/WholeTextEdit.h"

#include <QClipboard>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>

namespace {

// The most characters a bounded text can hold: every line cut, with its
// ellipsis and a CR LF.
constexpr qsizetype MostShown = ShownText::MaxLines * (ShownText::MaxLineLength + 3);

// Ten megabytes of words in paragraphs, each ended by `lineEnd`.
QString hugeText(const QString &lineEnd)
{
    QString words;
    // Reserving up front avoids repeated growth, though the loop can pass the mark by one piece
    // and so grow once more.
    words.reserve(10'000'000);
    // In every block of 100,000 characters, pieces starting at a remainder below 90 are
    // paragraphs; with a one-character line end they start at 0, 10, … 80, so each text opens with
    // nine paragraphs before long runs of words.
    while (words.size() < 10'000'000)
        words += words.size() % 100'000 < 90 ? QStringLiteral("Paragraph") + lineEnd
                                             : QStringLiteral("text words ");
    return words;
}

// The text with @ replaced by a huge text on one line and ^ by one of
// paragraphs.
QString withHuge(QString text)
{
    // Static locals build each huge text once, on the first call, so every data row and test
    // reuses them.
    static const QString line = hugeText(QStringLiteral(" "));
    static const QString paragraphs = hugeText(QStringLiteral("\r\n"));
    // Every @ is replaced first; the inserted pieces contain no ^, so the second replace only
    // touches markers from the caller's text.
    return text.replace(QLatin1Char('@'), line).replace(QLatin1Char('^'), paragraphs);
}

// Sends a buttonless move straight to the viewport so the widget's hover handling runs at once,
// before the caller reads the tooltip.
void moveMouse(QWidget *viewport, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// Every text that the main window shows, with where it is shown.
QList<QPair<QString, QString>> shownTexts(frmMain &w, const FakeMessageBoxPresenter &messages)
{
    QList<QPair<QString, QString>> texts{{"caption", w.windowTitle()}};
    // TabStrip1 captions are read with a one-based index, from 1 to count.
    for (int i = 1; i <= w.TabStrip1->count(); ++i)
        texts.append({"tab", w.TabStrip1->caption(i)});
    for (int i = 0; i < w.tvwCountry->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = w.tvwCountry->topLevelItem(i);
        // Hovering each node first makes the tree set its tooltip for that node, which is read
        // right after.
        moveMouse(w.tvwCountry->viewport(), w.tvwCountry->visualItemRect(node).center());
        texts.append({"node", node->text(0)});
        texts.append({"tree tooltip", w.tvwCountry->toolTip()});
    }
    for (int i = 0; i < w.lvwInfo->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = w.lvwInfo->topLevelItem(i);
        moveMouse(w.lvwInfo->viewport(), w.lvwInfo->visualItemRect(row).center());
        texts.append({"row", row->text(0)});
        texts.append({"value", row->text(1)});
        texts.append({"list tooltip", w.lvwInfo->toolTip()});
    }
    // Message boxes are caught by the fake presenter instead of shown; their texts count as shown
    // too.
    for (const auto &box : messages.shown)
        texts.append({"box", box.text});
    return texts;
}

// One country with every column the window reads; each data row's SQL then replaces one column
// with a huge text.
const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT, CountryNameLong TEXT, picname TEXT, Capital TEXT,
                          Background TEXT);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', '', 'Vienna', 'Alpine');
)";

} // namespace

// Texts of any length from the template or the database reach the window
// cut to what can be shown; the field detail window gets the whole value.
class LongTextTest : public QObject
{
    Q_OBJECT

private slots:
    void boundedCutsOnlyWhatCannotBeShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString longest(ShownText::MaxLineLength, QLatin1Char('x'));
        const QString ellipsis(QChar(ShownText::Ellipsis));
        QStringList manyLines;
        for (int i = 0; i < ShownText::MaxLines; ++i)
            manyLines << QString::number(i);
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("longest line") << longest << longest;
        // One character past MaxLineLength: the line keeps its first MaxLineLength characters and
        // ends with the ellipsis.
        QTest::newRow("one too long") << longest + "y" << longest + ellipsis;
        // Each line is cut on its own, and the CR LF between them survives.
        QTest::newRow("each line cut") << longest + "yy\r\n" + longest + "z"
                                       << longest + ellipsis + "\r\n" + longest + ellipsis;
        // Exactly MaxLines lines pass unchanged.
        QTest::newRow("most lines") << manyLines.join("\r\n") << manyLines.join("\r\n");
        // One line past MaxLines is dropped and the ellipsis follows the last kept line with no
        // line end before it; a bare LF counts as a line break too.
        QTest::newRow("one line too many") << manyLines.join("\n") + "\nmore" << manyLines.join("\n") + ellipsis;
    }

    void boundedCutsOnlyWhatCannotBeShown()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ShownText::bounded(text), shown);
        // setCellText shows the bounded text yet keeps the whole text where wholeText reads it
        // back, so both sides are checked on one item.
        QTreeWidgetItem cell;
        ShownText::setCellText(cell, 1, text);
        QCOMPARE(cell.text(1), shown);
        QCOMPARE(ShownText::wholeText(cell, 1), text);
    }

    void longTextsReachTheWindowBounded_data()
    {
        QTest::addColumn<QStringList>("templateLines");
        QTest::addColumn<QString>("sql");
        // The row to open in the detail window (-1: none), and the whole
        // caption and text that the window should get.
        QTest::addColumn<int>("detailRow");
        QTest::addColumn<QString>("detailCaption");
        QTest::addColumn<QString>("detailText");

        const QStringList plain{"!Overview", "", "Capital|0||", "Background|0||", "!Flag"};
        // An @ becomes one huge line and a ^ many paragraphs; here the detail window's caption is
        // the huge field name and its text is expected empty.
        QTest::newRow("field name") << QStringList{"!Overview", "", "@|0||", "!Flag"} << QString() << 0 << "@"
                                    << QString();
        // A detailRow of -1 means only the length checks run.
        QTest::newRow("tab name") << QStringList{"!@", "", "Capital|0||", "!Flag"} << QString() << -1 << QString()
                                  << QString();
        // The third bar-separated field is appended after the value with a space, so the whole
        // text is "Vienna " followed by the huge line.
        QTest::newRow("trailer") << QStringList{"!Overview", "", "Capital|0|@|", "!Flag"} << QString() << 0
                                 << "Capital"
                                 << "Vienna @";
        // Lines starting with ~ make a group heading as row 0, whose detail window takes the group
        // name as its caption and gets no text.
        QTest::newRow("group name") << QStringList{"!Overview", "", "~@", "Capital|0||", "", "!Flag"} << QString()
                                    << 0 << "@" << QString();
        QTest::newRow("country name") << plain << "update tbl_Country set CountryNameShort = '^';" << -1
                                      << QString() << QString();
        // The value is followed by a space and the empty third field, so the whole text is the
        // huge value plus one space.
        QTest::newRow("capital") << plain << "update tbl_Country set Capital = '@';" << 0 << "Capital"
                                 << "@ ";
        QTest::newRow("background") << plain << "update tbl_Country set Background = '^';" << 1 << "Background"
                                    << "^ ";
    }

    void longTextsReachTheWindowBounded()
    {
        QFETCH(QStringList, templateLines);
        QFETCH(QString, sql);
        QFETCH(int, detailRow);
        QFETCH(QString, detailCaption);
        QFETCH(QString, detailText);

        MainWindowFixture f;
        for (QString &line : templateLines)
            line = withHuge(line);
        QVERIFY(f.writeTemplate(templateLines));
        QVERIFY(f.execSql(QString::fromLatin1(Countries) + withHuge(sql)));
        frmMain &w = f.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Exactly one node shows that loading the country succeeded despite the huge values.
        QVERIFY(w.tvwCountry->topLevelItemCount() == 1);

        // Any place, message boxes included, holding more than MostShown characters fails, naming
        // where and how many.
        for (const auto &[where, text] : shownTexts(w, f.messages))
            QVERIFY2(text.size() <= MostShown, qPrintable(where + " holds " + QString::number(text.size())));

        if (detailRow < 0)
            return;
        QTreeWidgetItem *row = w.lvwInfo->topLevelItem(detailRow);
        QVERIFY(row);
        QString shownCaption;
        QString wholeText;
        QString copied;
        // The detail window is modal, so this hook runs while it is open; it reads the caption and
        // whole text, then copies through the widget's own select-all and copy.
        f.modal.onShow = [&](QWidget &window) {
            shownCaption = window.windowTitle();
            auto *text1 = window.findChild<WholeTextEdit *>(QStringLiteral("Text1"));
            QVERIFY(text1);
            wholeText = text1->wholeText();
            // The keys that do this are tried on the box itself.
            QGuiApplication::clipboard()->clear();
            text1->selectAll();
            text1->copy();
            copied = QGuiApplication::clipboard()->text();
        };
        const QPoint centre = w.lvwInfo->visualItemRect(row).center();
        // Hovering first selects the row under the mouse in the info list before the double click
        // lands on it.
        moveMouse(w.lvwInfo->viewport(), centre);
        QTest::mouseDClick(w.lvwInfo->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(!f.modal.shownNames.isEmpty());
        QCOMPARE(f.modal.shownNames.first(), QStringLiteral("frmSupp"));
        QVERIFY(!shownCaption.isEmpty());
        QVERIFY(shownCaption.size() <= MostShown);
        // The caption may be cut, so only its first MaxLineLength characters, without any
        // ellipsis, are matched against the start of the whole caption.
        QVERIFY(withHuge(detailCaption).startsWith(shownCaption.left(ShownText::MaxLineLength)));
        // QVERIFY rather than QCOMPARE, so a failure does not print millions of characters.
        QVERIFY(wholeText == withHuge(detailText));
        QVERIFY2(copied == wholeText, "copying all of the detail window gives the whole value");
    }

    // The window that sets two pages side by side cuts what it shows too,
    // and copies whole rows.
    void compareWindowBoundsItsTexts()
    {
        // The first callback returns one row for any request, the second no countries; the huge
        // text is the first country, the first tab and the row's text and first value.
        const QString huge = withHuge(QStringLiteral("@"));
        ImageList images;
        frmCompare window(
                {{huge, 1}, {QStringLiteral("Belgium"), 2}}, {huge, QStringLiteral("Flag")}, 1,
                [&](int, const QList<qint32> &) {
                    ComparedRow row;
                    row.text = huge;
                    row.values = {huge + QStringLiteral(" "), QStringLiteral("x")};
                    return std::optional<QList<ComparedRow>>({row});
                },
                [](const QString &) { return QList<frmCompare::Country>(); }, images);
        // Caption, first tab, header column 1 and each of the row's three columns must all fit.
        QVERIFY(window.windowTitle().size() <= MostShown);
        QVERIFY(window.tabCompare->tabText(0).size() <= MostShown);
        QVERIFY(window.lvwCompare->headerItem()->text(1).size() <= MostShown);
        QTreeWidgetItem *row = window.lvwCompare->topLevelItem(0);
        QVERIFY(row);
        for (int column = 0; column < 3; ++column)
            QVERIFY(row->text(column).size() <= MostShown);

        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.lvwCompare->setFocus();
        // Clicking selects the row so Ctrl+C has a row to copy.
        QTest::mouseClick(window.lvwCompare->viewport(), Qt::LeftButton, Qt::NoModifier,
                          window.lvwCompare->visualItemRect(row).center());
        QTest::keyClick(window.lvwCompare, Qt::Key_C, Qt::ControlModifier);
        // The copy joins whole texts with tabs, each trimmed: row text, first value without its
        // trailing space, then x.
        QVERIFY(QGuiApplication::clipboard()->text() == huge.trimmed() + "\t" + huge.trimmed() + "\tx");
    }
};

QTEST_MAIN(LongTextTest)
#include "LongTextTest.moc"
