/*
 * Exercises PictureExport. png and svg render a painting callback at a given size, together with a
 * caption holding a title and a source, into bytes whose picture has the size fileSize(size). save
 * asks for a path and filter through FakePlatform's file dialog and writes the matching format.
 * paintStandIn gives a two-colour picture, so samples at known points show where the painting
 * landed. files.answers supplies the dialog's reply, files.asked records what was asked, and
 * messages.shown must stay empty after a successful save.
 */
#include "support/FakePlatform.h"
#include "toolkit/PictureExport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stands in for the map: red on the left, blue on the right.
void paintStandIn(QPainter &painter, const QSize &size)
{
    // The right half takes the remainder, so an odd width leaves no column unpainted. For 300x150,
    // red covers x 0 to 149 and blue covers x 150 to 299.
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(200, 0, 0));
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()),
                     QColor(0, 0, 200));
}

// Its title and source are checked as PNG text keys and as the SVG title and desc elements.
const PictureExport::Caption Caption{QStringLiteral("Rank by Area"),
                                     QStringLiteral("Source: The World Factbook, 2015 edition")};

} // namespace

class PictureExportTest : public QObject
{
    Q_OBJECT

private slots:
    void pngHasThePaintingAndTheCaption()
    {
        const QSize size(300, 150);
        const QImage image = QImage::fromData(PictureExport::png(size, paintStandIn, Caption), "PNG");
        // The file is taller than the painting size, and the extra height holds the caption.
        QCOMPARE(image.size(), PictureExport::fileSize(size));
        QVERIFY(image.height() > size.height());
        // At the middle height, x 50 falls in the red half and x 250 in the blue half, which shows
        // the painting sits in the top part with its halves in place.
        QCOMPARE(image.pixelColor(50, 75), QColor(200, 0, 0));
        QCOMPARE(image.pixelColor(250, 75), QColor(0, 0, 200));
        QCOMPARE(image.text(QStringLiteral("Source")), Caption.source);
        QCOMPARE(image.text(QStringLiteral("Title")), Caption.title);
        // The caption line is drawn: dark pixels on white below the painting.
        int dark = 0;
        // Rows from size.height() down lie below the painting, in the caption band.
        for (int y = size.height(); y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        // A white band with no text would give zero dark pixels and fail this threshold.
        QVERIFY(dark > 50);
    }

    void svgLoadsInQtsRenderer()
    {
        const QSize size(300, 150);
        const QByteArray bytes = PictureExport::svg(size, paintStandIn, Caption);
        QSvgRenderer renderer(bytes);
        QVERIFY(renderer.isValid());
        // The viewBox must start at the origin and span the whole file size, caption included.
        QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), PictureExport::fileSize(size)));
        QVERIFY(bytes.contains("<title>Rank by Area</title>"));
        QVERIFY(bytes.contains("<desc>Source: The World Factbook, 2015 edition</desc>"));
        // The SVG is rendered on white at the file size, and the same points as for the PNG are
        // sampled.
        QImage drawn(PictureExport::fileSize(size), QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        // The painter is ended before any pixel is read.
        painter.end();
        QCOMPARE(drawn.pixelColor(50, 75), QColor(200, 0, 0));
        QCOMPARE(drawn.pixelColor(250, 75), QColor(0, 0, 200));
    }

    // A suffix the user types of one of the kinds picks that kind, whatever
    // kind is chosen below the name; any other name gets the chosen kind's.
    void typedSuffixPicksTheKind_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("png");
        QTest::newRow("svg typed, PNG chosen") << "map.svg"
                                               << "PNG pictures (*.png)"
                                               << "map.svg" << false;
        QTest::newRow("PNG in capitals typed, SVG chosen") << "map.PNG"
                                                           << "SVG pictures (*.svg)"
                                                           << "map.PNG" << true;
        QTest::newRow("none typed, SVG chosen") << "map"
                                                << "SVG pictures (*.svg)"
                                                << "map.svg" << false;
        // v2 is neither kind, so the chosen kind's suffix is appended rather than replacing it,
        // which gives map.v2.png.
        QTest::newRow("another suffix typed, PNG chosen") << "map.v2"
                                                          << "PNG pictures (*.png)"
                                                          << "map.v2.png" << true;
    }
    void typedSuffixPicksTheKind()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(bool, png);
        QTemporaryDir dir;
        FakePlatform fakes(dir.path());
        // The fake dialog replies with this path and filter, as though the user had typed the name
        // and picked the filter.
        fakes.files.answers = {{dir.filePath(typed), filter}};
        const QString path = PictureExport::save(nullptr, fakes.platform, "Map of Fiji", QSize(120, 60),
                                                 paintStandIn, Caption);
        QCOMPARE(path, dir.filePath(written));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // PNG files begin with the byte 0x89 followed by PNG, so this checks the written content
        // and not only the name.
        QCOMPARE(bytes.startsWith("\x89PNG"), png);
        // Each written file must be exactly one of the two kinds.
        QCOMPARE(QSvgRenderer(bytes).isValid(), !png);
        QVERIFY(fakes.messages.shown.isEmpty());
    }

    void saveWritesTheChosenKind_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("PNG") << "PNG pictures (*.png)"
                             << "png";
        QTest::newRow("SVG") << "SVG pictures (*.svg)"
                             << "svg";
    }
    void saveWritesTheChosenKind()
    {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        FakePlatform fakes(dir.path());
        fakes.files.answers = {{dir.filePath("map"), filter}};
        const QString written = PictureExport::save(nullptr, fakes.platform, "Rank by Area", QSize(120, 60),
                                                    paintStandIn, Caption);
        QCOMPARE(written, dir.filePath("map." + suffix));
        // The dialog is shown exactly once.
        QCOMPARE(fakes.files.asked.size(), 1);
        QCOMPARE(fakes.files.asked.first().filters,
                 QStringList({"PNG pictures (*.png)", "SVG pictures (*.svg)"}));
        // The suggested path ends with the name passed to save and the png suffix.
        QVERIFY(fakes.files.asked.first().suggestedPath.endsWith("/Rank by Area.png"));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (suffix == "png")
            QCOMPARE(QImage::fromData(bytes, "PNG").size(), PictureExport::fileSize(QSize(120, 60)));
        else
            QVERIFY(QSvgRenderer(bytes).isValid());
        QVERIFY(fakes.messages.shown.isEmpty());
    }
};

QTEST_MAIN(PictureExportTest)
#include "PictureExportTest.moc"
