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
        QTest::newRow("overlong words") << QStringLiteral("word ").repeated(5000) + QStringLiteral("\r\nend") << 4;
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
};

QTEST_MAIN(WholeTextEditTest)
#include "WholeTextEditTest.moc"
