#include "toolkit/HoverTree.h"
#include "toolkit/PlainHeader.h"
#include "toolkit/ReadingOrderDelegate.h"
#include "toolkit/VisibleTextDelegate.h"

#include <QHeaderView>
#include <QtTest>

// The lists' cells look as the style draws them with their whole text, though
// the style is handed only the part a cell can show; their header keeps the
// height Qt's own header has.
class VisibleTextTest : public QObject
{
    Q_OBJECT

    static QImage shot(HoverTree &list)
    {
        list.viewport()->repaint();
        return list.viewport()->grab().toImage();
    }

private slots:
    void cellsLookAsWithTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        // Whether the style is handed less than the whole text.
        QTest::addColumn<bool>("cut");
        const QString words = QStringLiteral("three equal vertical bands of black, red and green ");
        QTest::newRow("short") << QStringLiteral("Kabul") << Qt::LeftToRight << false;
        QTest::newRow("a line of facts") << words.repeated(20) << Qt::LeftToRight << true;
        QTest::newRow("one long word") << QString(3000, QLatin1Char('m')) << Qt::LeftToRight << true;
        QTest::newRow("lines") << (words.repeated(10) + QLatin1Char('\n')).repeated(3) << Qt::LeftToRight << true;
        QTest::newRow("marks") << QStringLiteral("Vie\u0323\u0302t Nam ").repeated(200) << Qt::LeftToRight
                               << true;
        QTest::newRow("arabic, mirrored")
                << QStringLiteral("\u0627\u0644\u0639\u0627\u0635\u0645\u0629 \u0643\u0627\u0628\u0648\u0644 ")
                           .repeated(150)
                << Qt::RightToLeft << true;
        QTest::newRow("english facts, mirrored") << words.repeated(20) << Qt::RightToLeft << true;
        QTest::newRow("mixed") << (QStringLiteral("Kabul (\u0643\u0627\u0628\u0644) ") + words).repeated(30)
                               << Qt::LeftToRight << true;
    }

    void cellsLookAsWithTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, cut);
        HoverTree list;
        list.setLayoutDirection(direction);
        list.setColumnCount(2);
        list.setHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
        list.setColumnWidth(0, 80);
        list.setColumnWidth(1, 260);
        auto *row = new QTreeWidgetItem(&list, {QStringLiteral("Capital"), text});
        list.resize(400, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setCurrentItem(row);

        const QImage drawn = shot(list);
        const QString handed = VisibleTextDelegate::visiblePart(text, list.fontMetrics(), 260);
        QCOMPARE(handed.size() < text.size(), cut);
        QVERIFY(text.startsWith(handed.section(QLatin1Char('\n'), 0, 0)));

        // The same list drawn by the style with the whole text.
        ReadingOrderDelegate whole;
        list.setItemDelegate(&whole);
        QCOMPARE(drawn, shot(list));
    }

    // The header as a plain tree's: its height, and its last column filling
    // the list (the country tree's names use the whole width).
    void headerKeepsItsHeightAndStretch_data()
    {
        QTest::addColumn<bool>("headerShown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }

    void headerKeepsItsHeightAndStretch()
    {
        QFETCH(bool, headerShown);
        QTreeWidget plain;
        HoverTree list;
        for (QTreeWidget *tree : {&plain, static_cast<QTreeWidget *>(&list)}) {
            tree->setHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
            tree->setHeaderHidden(!headerShown);
            new QTreeWidgetItem(tree, {QStringLiteral("Capital"), QStringLiteral("Kabul")});
            tree->resize(400, 200);
            tree->show();
            QVERIFY(QTest::qWaitForWindowExposed(tree));
        }
        QVERIFY(qobject_cast<PlainHeader *>(list.header()));
        QCOMPARE(list.header()->sizeHint().height(), plain.header()->sizeHint().height());
        QVERIFY(list.header()->sectionSizeHint(0) > 0);
        QVERIFY(list.header()->sectionSizeHint(0) <= plain.header()->sectionSizeHint(0));
        QCOMPARE(list.header()->sectionSize(1), plain.header()->sectionSize(1));
        QCOMPARE(list.header()->sectionsMovable(), plain.header()->sectionsMovable());
        QCOMPARE(list.header()->defaultAlignment(), plain.header()->defaultAlignment());
    }
};

QTEST_MAIN(VisibleTextTest)
#include "VisibleTextTest.moc"
