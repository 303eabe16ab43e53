/*
 * Checks three things about HoverTree. A change of active window or of focus repaints only its
 * frame and the current row. Tabbing into it makes the first row current. An inactive Highlight
 * colour is shown once its window loses activation. Windows builds a main window holding the list
 * and a line edit, plus a separate top-level window that takes activation away. Regions painted in
 * the list's viewport are collected through PaintLog, and unmarkedPaint reduces them to the first
 * painted area outside the allowed region, or to an empty text when there is none.
 */
#include "support/PaintLog.h"
#include "toolkit/HoverTree.h"

#include <QLineEdit>
#include <QtTest>

#include <algorithm>

// A change of active window, or of focus, draws again only the list's focus
// marks (its frame, the current and selected rows), unless an inactive window
// has colours of its own; then the rows show those colours.
class HoverTreeTest : public QObject
{
    Q_OBJECT

    struct Windows
    {
        QWidget main;
        // main is declared first, so it exists when the list and the edit are created as its
        // children, and it deletes them when it is destroyed.
        HoverTree *list = new HoverTree(&main);
        QLineEdit *edit = new QLineEdit(&main);
        QWidget other;

        Windows()
        {
            list->setHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
            for (int i = 0; i < 12; ++i)
                new QTreeWidgetItem(list, {QStringLiteral("Field %1").arg(i), QStringLiteral("Value %1").arg(i)});
            list->setGeometry(0, 0, 300, 300);
            edit->setGeometry(0, 310, 300, 30);
            main.resize(300, 340);
            other.resize(100, 100);
            other.move(400, 0);
            other.show();
            main.show();
        }

        bool activate(QWidget &window)
        {
            window.activateWindow();
            // Returns false when the window is not activated within the QTest timeout, and every
            // caller checks the result with QVERIFY.
            return QTest::qWaitForWindowActive(&window);
        }
    };

    // The rows painted outside the focus marks, if any.
    static QString unmarkedPaint(const PaintLog &log, const HoverTree &list, const QTreeWidgetItem *row)
    {
        const QRect all = list.viewport()->rect();
        const QRect marked = list.visualItemRect(row);
        // A ring 2 pixels wide along the viewport's edges: the whole rect minus the rect shrunk by
        // 2 on each side. For a 100x100 viewport, the inner part is 96x96 from 2,2.
        QRegion allowed = QRegion(all).subtracted(QRegion(all.adjusted(2, 2, -2, -2)));
        // A full-width strip at the row's height is added, so painting any column of the current
        // row counts as a focus mark.
        allowed += QRect(all.left(), marked.top(), all.width(), marked.height());
        for (const QRegion &painted : log.regions) {
            const QRegion outside = painted.subtracted(allowed);
            // Only the first offending region is reported, as its bounding box, so a failed
            // comparison shows the size and place of the stray paint.
            if (!outside.isEmpty())
                return QStringLiteral("%1x%2 at %3,%4")
                        .arg(outside.boundingRect().width())
                        .arg(outside.boundingRect().height())
                        .arg(outside.boundingRect().x())
                        .arg(outside.boundingRect().y());
        }
        return {};
    }

private slots:
    void activationDrawsOnlyTheFocusMarks_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("toList");
        QTest::newRow("list with the focus, other window activated") << true << false;
        QTest::newRow("list with the focus, its window activated again") << true << true;
        QTest::newRow("list without the focus, other window activated") << false << false;
        QTest::newRow("list without the focus, its window activated again") << false << true;
    }

    void activationDrawsOnlyTheFocusMarks()
    {
        QFETCH(bool, focused);
        QFETCH(bool, toList);
        Windows w;
        // Row 5 is the current row, so its strip is the one that unmarkedPaint allows.
        QTreeWidgetItem *row = w.list->topLevelItem(5);
        w.list->setCurrentItem(row);
        QVERIFY(w.activate(w.main));
        if (focused)
            w.list->setFocus();
        else
            w.edit->setFocus();
        // QTRY waits until the focus change has actually reached the list or the edit.
        QTRY_COMPARE(w.list->hasFocus(), focused);
        // Activating the other window first means the later activation of main is a return to the
        // list's window.
        if (toList)
            QVERIFY(w.activate(w.other));
        // Lets the repaints caused by the setup finish before logging begins, so they are not
        // counted.
        QTest::qWait(50);

        PaintLog log;
        log.watch(w.list->viewport(), QStringLiteral("list"));
        QVERIFY(w.activate(toList ? w.main : w.other));
        // The list holds the focus only when it had it and its own window is active again.
        QTRY_COMPARE(w.list->hasFocus(), focused && toList);
        QTest::qWait(50);
        // With the focus, the marks change and must be repainted. Without it, no paint is
        // required, but any paint must still stay inside the allowed region.
        if (focused)
            QVERIFY(!log.regions.isEmpty());
        QCOMPARE(unmarkedPaint(log, *w.list, row), QString());
    }

    // Reached by the keyboard without a current row, the list makes its first
    // row current, as item views do.
    void tabbingInMakesTheFirstRowCurrent()
    {
        Windows w;
        QWidget::setTabOrder(w.edit, w.list);
        QVERIFY(w.activate(w.main));
        w.edit->setFocus();
        QTRY_VERIFY(w.edit->hasFocus());
        // Clears the current row so that the Tab reaches a list with none.
        w.list->setCurrentIndex(QModelIndex());
        QTest::keyClick(w.edit, Qt::Key_Tab);
        QTRY_VERIFY(w.list->hasFocus());
        QCOMPARE(w.list->currentItem(), w.list->topLevelItem(0));
        QVERIFY(!w.list->testAttribute(Qt::WA_InputMethodEnabled));
    }

    // Where an inactive window shows the selection in another colour, the
    // selected row is drawn again in it when the window is no longer active.
    void inactiveColoursAreShown()
    {
        Windows w;
        QPalette palette = w.list->palette();
        // Distinct active and inactive highlights let a single pixel tell which palette group drew
        // the row.
        palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 200));
        palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 0, 0));
        w.list->setPalette(palette);
        QTreeWidgetItem *row = w.list->topLevelItem(5);
        w.list->setCurrentItem(row);
        QVERIFY(w.activate(w.main));
        QTest::qWait(50);
        PaintLog log;
        log.watch(w.list->viewport(), QStringLiteral("list"));
        QVERIFY(w.activate(w.other));
        const QRect rowRect = w.list->visualItemRect(row);
        // Waits until a painted region covers the whole row, that is, until the row has been drawn
        // again after deactivation.
        QTRY_VERIFY(std::any_of(log.regions.cbegin(), log.regions.cend(),
                                [&](const QRegion &painted) { return painted.contains(rowRect); }));
        // A point inside the row, 40 pixels right of its centre, must show the inactive highlight.
        const QPoint inRow = rowRect.center() + QPoint(40, 0);
        QCOMPARE(w.list->viewport()->grab().toImage().pixelColor(inRow), QColor(200, 0, 0));
    }
};

QTEST_MAIN(HoverTreeTest)
#include "HoverTreeTest.moc"
