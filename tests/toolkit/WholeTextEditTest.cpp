#include "toolkit/WholeTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QtTest>

// The detail window's text box: any text, shown in pieces where a line is
// overlong, copied back unchanged.
class WholeTextEditTest : public QObject
{
    Q_OBJECT

private slots:
    void copyGivesTheTextUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        // Paragraphs the document would make anyway, to show that a piece
        // break adds one only where a line is overlong.
        QTest::addColumn<int>("paragraphs");
        const QString piece(WholeTextEdit::LongestPiece, QLatin1Char('x'));
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("one line") << QStringLiteral("82,445 sq km") << 1;
        QTest::newRow("line ends") << QStringLiteral("a\r\nb\rc\nd\u2029e\r\n") << 6;
        QTest::newRow("longest line") << piece << 1;
        QTest::newRow("overlong line") << piece + QStringLiteral("y") << 2;
        QTest::newRow("overlong words")
                << QStringLiteral("word ").repeated(5000) + QStringLiteral("\r\nend") << 4;
    }

    void copyGivesTheTextUnchanged()
    {
        QFETCH(QString, text);
        QFETCH(int, paragraphs);
        WholeTextEdit box;
        box.setReadOnly(true);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box.setWholeText(text);
        QCOMPARE(box.wholeText(), text);
        QCOMPARE(box.document()->blockCount(), paragraphs);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        if (!text.isEmpty())
            QCOMPARE(QGuiApplication::clipboard()->text(), text);

        // A part across a piece break or a line end comes back as written.
        if (text.size() > 4) {
            QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(&box, Qt::Key_Right);
            for (int i = 0; i < paragraphs; ++i)
                QTest::keyClick(&box, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
            const QString part = QGuiApplication::clipboard()->text();
            QVERIFY(!part.isEmpty());
            QCOMPARE(part, text.mid(1, part.size()));
        }
    }

    // A value of very many lines opens with its first part and a closing
    // line that says how much is not shown; copying all still gives the
    // whole value. How long opening takes is measured by the benchmark.
    void manyLinesShowTheirFirstPart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("10,000 lines") << QStringLiteral("line\n").repeated(9999) + QStringLiteral("last")
                                      << false;
        QTest::newRow("1,000,000 lines") << QStringLiteral("line\r\n").repeated(1000000) << true;
        QTest::newRow("5,000,000 short lines") << QStringLiteral("x\n").repeated(5000000) << true;
        QTest::newRow("lines of 1,000 characters")
                << (QString(1000, QLatin1Char('y')) + QLatin1Char('\n')).repeated(12000) << true;
    }

    void manyLinesShowTheirFirstPart()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        WholeTextEdit box;
        box.setReadOnly(true);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box.setWholeText(text);
        QCOMPARE(box.wholeText(), text);
        QVERIFY2(box.document()->blockCount() <= 10001,
                 qPrintable(QString::number(box.document()->blockCount())));
        const QString last = box.document()->lastBlock().text();
        QCOMPARE(last.contains(QStringLiteral("not shown")), cut);
        if (cut)
            QVERIFY2(last.contains(QStringLiteral("copy (Ctrl+C)")), qPrintable(last));
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text() == text);
    }
};

QTEST_MAIN(WholeTextEditTest)
#include "WholeTextEditTest.moc"
