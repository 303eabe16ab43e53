// English facts in a right-to-left window keep their own reading order.
#include "toolkit/ReadingOrderDelegate.h"

#include <QTest>
#include <QTextLayout>

namespace {

// Where the cursor positions `first` and `second` land, the text laid out as
// a cell of a window of `direction` lays it out.
std::pair<qreal, qreal> placesOf(const QString &text, Qt::LayoutDirection direction, int first, int second)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QTextLine line = layout.lineAt(0);
    return {line.cursorToX(first), line.cursorToX(second)};
}

} // namespace

class ReadingOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void isolatesWhatRunsTheOtherWay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("isolated");
        QTest::newRow("English, left to right") << "28 July 1821" << false << false;
        QTest::newRow("English, right to left") << "28 July 1821" << true << true;
        QTest::newRow("figure only") << "$304.1" << true << true;
        QTest::newRow("Arabic, right to left") << QString::fromUtf8("مصر") << true << false;
        QTest::newRow("empty") << "" << true << false;
    }

    void isolatesWhatRunsTheOtherWay()
    {
        QFETCH(QString, text);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, isolated);
        const QString shown =
                ReadingOrderDelegate::inOwnOrder(text, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(shown.size() != text.size(), isolated);
        QVERIFY(shown.contains(text));
    }

    // Laid out in a right-to-left cell, the day stays before the month.
    void theDayStaysBeforeTheMonth()
    {
        const QString date = QStringLiteral("28 July 1821 (from Spain)");
        // Inside "28" and inside "July".
        const auto [dayBare, monthBare] = placesOf(date, Qt::RightToLeft, 1, 4);
        QVERIFY2(dayBare > monthBare, "without isolation the figure moves to the far end");
        const QString shown = ReadingOrderDelegate::inOwnOrder(date, Qt::RightToLeft);
        const auto [day, month] = placesOf(shown, Qt::RightToLeft, 2, 5);
        QVERIFY(day < month);
    }
};

QTEST_MAIN(ReadingOrderTest)
#include "ReadingOrderTest.moc"
