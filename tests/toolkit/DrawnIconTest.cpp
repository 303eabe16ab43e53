/*
 * Checks that an icon built by drawnIcon from a drawing callback and a list of sizes matches a
 * plain QIcon that holds a pixmap of every listed size. Both are compared on actual size, on the
 * pixmap returned and on a painted result, and the callback may be called only for the sizes a
 * request needs. Each data row gives a requested size, an icon mode and the expected sequence of
 * sizes drawn. The test records each call in a list and compares that list last.
 */
#include "toolkit/DrawnIcon.h"

#include <QPainter>
#include <QtTest>

// A drawn icon gives what an icon of all its pixmaps gives, drawing only the
// sizes that the requests use.
class DrawnIconTest : public QObject
{
    Q_OBJECT

    static QImage drawing(int size)
    {
        // The drawing depends only on its size, so for each size the reference icon and the drawn
        // icon get identical pixels and can be compared exactly.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(40, 120, 200));
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
        painter.drawLine(0, size / 2, size, size / 2);
        return image;
    }

private slots:
    void sameAsAllPixmaps_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<int>("mode");
        // The sizes drawn, in order: a request that is not square is painted
        // in the square that fits it.
        QTest::addColumn<QList<int>>("drawnSizes");
        QTest::newRow("16, as in the tree") << QSize(16, 16) << int(QIcon::Normal) << QList<int>{16};
        // 20 lies between the listed 16 and 24 and expects 24. In the same way, 8 expects 16, the
        // smallest size, and 200 expects 128, the largest.
        QTest::newRow("between sizes") << QSize(20, 20) << int(QIcon::Normal) << QList<int>{24};
        QTest::newRow("smaller than all") << QSize(8, 8) << int(QIcon::Normal) << QList<int>{16};
        QTest::newRow("larger than all") << QSize(200, 200) << int(QIcon::Normal) << QList<int>{128};
        // The order of the list matters, because QCOMPARE on the recorded calls compares
        // sequences.
        QTest::newRow("not square") << QSize(40, 20) << int(QIcon::Normal) << QList<int>{32, 24};
        QTest::newRow("disabled") << QSize(32, 32) << int(QIcon::Disabled) << QList<int>{32};
        QTest::newRow("selected") << QSize(48, 48) << int(QIcon::Selected) << QList<int>{48};
    }

    void sameAsAllPixmaps()
    {
        QFETCH(QSize, requested);
        QFETCH(int, mode);
        QFETCH(QList<int>, drawnSizes);
        // The same sizes feed both icons, so both choose from the same set of pixmaps.
        const QList<int> sizes{16, 24, 32, 48, 64, 128};
        QList<int> drawn;
        const QIcon icon = drawnIcon(
                [&drawn](int size) {
                    // Each call is appended, repeats included, so a size drawn twice shows up
                    // twice and fails the final comparison.
                    drawn.append(size);
                    return drawing(size);
                },
                sizes);
        QIcon whole;
        for (int size : sizes)
            whole.addPixmap(QPixmap::fromImage(drawing(size)));
        const auto iconMode = QIcon::Mode(mode);

        QCOMPARE(icon.actualSize(requested, iconMode), whole.actualSize(requested, iconMode));
        QCOMPARE(icon.pixmap(requested, iconMode).toImage(), whole.pixmap(requested, iconMode).toImage());
        // The copy shares the image data until fill detaches it, so each painter then works on its
        // own image.
        QImage painted(requested, QImage::Format_ARGB32_Premultiplied);
        QImage expected = painted;
        painted.fill(Qt::white);
        expected.fill(Qt::white);
        {
            QPainter painter(&painted);
            icon.paint(&painter, painted.rect(), Qt::AlignCenter, iconMode);
            QPainter other(&expected);
            whole.paint(&other, expected.rect(), Qt::AlignCenter, iconMode);
        }
        QCOMPARE(painted, expected);
        // Checked after actualSize, pixmap and paint have all run, so it covers the draws made by
        // all three requests.
        QCOMPARE(drawn, drawnSizes);
    }
};

QTEST_MAIN(DrawnIconTest)
#include "DrawnIconTest.moc"
