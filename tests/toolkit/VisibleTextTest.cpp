/*
 * Shows that HoverTree cells, drawn as the list draws them by default, match pixel for pixel a
 * ReadingOrderDelegate that hands the style the whole text. The cases cover many text shapes, both
 * layout directions, two built-in styles and several widget states. Each comparison builds and
 * shows a list, grabs its viewport with shot, installs the whole-text delegate on the same list
 * and grabs again, so the only difference between the two images is the delegate. A last test
 * checks the list's PlainHeader against the header of a plain QTreeWidget set up the same way.
 */
#include "toolkit/HoverTree.h"
#include "toolkit/PlainHeader.h"
#include "toolkit/ReadingOrderDelegate.h"
#include "toolkit/VisibleTextDelegate.h"

#include <QHeaderView>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

// The lists' cells look as the style draws them with their whole text, though
// only the part a cell can show is laid out, and a line of it by the list
// itself; their header keeps the height Qt's own header has.
class VisibleTextTest : public QObject
{
    Q_OBJECT

    static QImage shot(HoverTree &list)
    {
        // Paints the viewport at once so that grab, which renders the widget into an image, works
        // from a fresh paint with whatever delegate is currently installed.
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
        // At 51 characters a copy, twenty copies make a single line of 1,020 characters, far wider
        // than the 260-pixel column, so only its start can show.
        const QString words = QStringLiteral("three equal vertical bands of black, red and green ");
        QTest::newRow("short") << QStringLiteral("Kabul") << Qt::LeftToRight << false;
        QTest::newRow("a line of facts") << words.repeated(20) << Qt::LeftToRight << true;
        QTest::newRow("one long word") << QString(3000, QLatin1Char('m')) << Qt::LeftToRight << true;
        QTest::newRow("lines") << (words.repeated(10) + QLatin1Char('\n')).repeated(3) << Qt::LeftToRight << true;
        QTest::newRow("short lines") << QStringLiteral("Kabul\nKandahar") << Qt::LeftToRight << false;
        QTest::newRow("paragraphs") << (words + QLatin1Char('\n')).repeated(40) << Qt::LeftToRight << true;
        // Each of these lines is short, yet forty of them are expected to be shortened, while the
        // two short lines above are handed over whole.
        QTest::newRow("short paragraphs") << QStringLiteral("Kabul\n").repeated(40) << Qt::LeftToRight << true;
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
        // Set before any item exists, so every row is laid out mirrored from the start.
        list.setLayoutDirection(direction);
        // As the viewer's lists: each row as high as the first.
        list.setUniformRowHeights(true);
        // The first row has single-line cells, and with uniform heights its height fixes every
        // row's height, including that of the long value added below.
        new QTreeWidgetItem(&list, {QStringLiteral("Country"), QStringLiteral("Afghanistan")});
        list.setColumnCount(2);
        list.setHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
        // The 260-pixel width of the value column is the same width handed to visiblePart further
        // down; the two must stay equal for the cut to mean anything.
        list.setColumnWidth(0, 80);
        list.setColumnWidth(1, 260);
        auto *row = new QTreeWidgetItem(&list, {QStringLiteral("Capital"), text});
        list.resize(400, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Making the long row current draws it with the selection and focus colours, so those are
        // part of the comparison too.
        list.setCurrentItem(row);

        const QImage drawn = shot(list);
        // Recomputes the text the cell is given from the same font metrics and the row's actual
        // height, so the cut can be checked against what the row really has room for.
        const QString handed = VisibleTextDelegate::visiblePart(text, list.fontMetrics(),
                                                                QSize(260, list.visualItemRect(row).height()));
        // A shorter result means the text was cut. For "Kabul" the full five characters are
        // expected back, while the 1,020-character line must come back shorter.
        QCOMPARE(handed.size() < text.size(), cut);
        // Only the first line of the handed part is checked, and it must be a prefix of the text:
        // the cut keeps the beginning and never starts partway through.
        QVERIFY(text.startsWith(handed.section(QLatin1Char('\n'), 0, 0)));

        // The same list drawn by the style with the whole text.
        ReadingOrderDelegate whole;
        // The list does not own the delegate; it lives on this function's stack, and the same list
        // is drawn again through it.
        list.setItemDelegate(&whole);
        // Any pixel that differs, whether in text, elision, selection or focus, fails the case.
        QCOMPARE(drawn, shot(list));
    }

    // Around the text the style draws the cell as it would: the selection, the
    // focus frame over the text, icons, a disabled list; in each built-in style.
    void cellsInEachStateLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QString>("styleName");
        QTest::addColumn<QString>("state");
        // Every style is paired with every state, which gives ten rows named "style, state".
        for (const char *styleName : {"Fusion", "Windows"})
            for (const char *state : {"focus", "no focus", "disabled", "icons", "inactive window"})
                QTest::addRow("%s, %s", styleName, state)
                        << QString::fromLatin1(styleName) << QString::fromLatin1(state);
    }

    void cellsInEachStateLookAsTheStyleDrawsThem()
    {
        QFETCH(QString, styleName);
        QFETCH(QString, state);
        // QStyleFactory returns a new style object that the widget does not take over; the
        // unique_ptr frees it, and because it is declared before the list it outlives the list.
        const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        QVERIFY(style);
        HoverTree list;
        list.setStyle(style.get());
        list.setUniformRowHeights(true);
        list.setHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
        list.setColumnWidth(0, 90);
        const QString words = QStringLiteral("three equal vertical bands of black, red and green ");
        const QStringList rows[] = {{QStringLiteral("Country"), QStringLiteral("Afghanistan")},
                                    {QStringLiteral("Flag description"), words.repeated(8)},
                                    {QStringLiteral("Capital"), QStringLiteral("Kabul\nKandahar")}};
        // Colours of their own where the window is not the active one.
        QPalette palette = list.palette();
        // Inactive-group colours that differ from the active ones, so the inactive-window case can
        // only match if both delegates read the right colour group.
        palette.setColor(QPalette::Inactive, QPalette::Text, Qt::darkGreen);
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::yellow);
        list.setPalette(palette);
        QPixmap icon(12, 12);
        icon.fill(Qt::darkRed);
        for (const QStringList &cells : rows) {
            auto *row = new QTreeWidgetItem(&list, cells);
            // Only the "icons" state puts an icon on the first column, so the cell has to be drawn
            // with room for a decoration beside its text.
            if (state == QLatin1String("icons"))
                row->setIcon(0, icon);
        }
        list.resize(400, 150);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The second row carries the long flag description, so the current row holds the text that
        // has to be cut.
        list.setCurrentItem(list.topLevelItem(1));
        if (state == QLatin1String("no focus"))
            list.clearFocus();
        else
            list.setFocus();
        // Disabling the list in the "disabled" state makes both delegates draw with the palette's
        // disabled colours.
        list.setEnabled(state != QLatin1String("disabled"));
        QWidget other;
        // Activating a second top-level window takes activation away from the list's window, so
        // the list is drawn inactive.
        if (state == QLatin1String("inactive window")) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        // Confirms that the window manager really changed activation, so that a mismatch later on
        // cannot come from a state that never took effect.
        QCOMPARE(list.isActiveWindow(), state != QLatin1String("inactive window"));

        const QImage drawn = shot(list);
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
        // Both trees get the same labels, visibility, row and size, so any difference in their
        // headers comes only from HoverTree's header.
        for (QTreeWidget *tree : {&plain, static_cast<QTreeWidget *>(&list)}) {
            tree->setHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
            tree->setHeaderHidden(!headerShown);
            new QTreeWidgetItem(tree, {QStringLiteral("Capital"), QStringLiteral("Kabul")});
            tree->resize(400, 200);
            tree->show();
            QVERIFY(QTest::qWaitForWindowExposed(tree));
        }
        // The list's header must be a PlainHeader, not the stock QHeaderView.
        QVERIFY(qobject_cast<PlainHeader *>(list.header()));
        QCOMPARE(list.header()->sizeHint().height(), plain.header()->sizeHint().height());
        QVERIFY(list.header()->sectionSizeHint(0) > 0);
        // The first section may ask for less room than a stock header, but it must still ask for
        // some.
        QVERIFY(list.header()->sectionSizeHint(0) <= plain.header()->sectionSizeHint(0));
        // The last section stretches the same way, so the value column fills the rest of the list
        // just as it does in a plain tree.
        QCOMPARE(list.header()->sectionSize(1), plain.header()->sectionSize(1));
        QCOMPARE(list.header()->sectionsMovable(), plain.header()->sectionsMovable());
        QCOMPARE(list.header()->defaultAlignment(), plain.header()->defaultAlignment());
    }
};

QTEST_MAIN(VisibleTextTest)
#include "VisibleTextTest.moc"
