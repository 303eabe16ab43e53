#include "FirstPaint.h"
#include "Timing.h"
#include "core/data/engine/Database.h"
#include "core/errors/AppError.h"
#include "core/export/PageExport.h"
#include "core/map/ShapeBlob.h"
#include "core/map/ShapeLimits.h"
#include "core/map/ShapeReader.h"
#include "dialogs/frmMap.h"
#include "support/TestDatabase.h"
#include "toolkit/PictureExport.h"
#include "toolkit/map/MapGeometry.h"
#include "toolkit/map/MapPainter.h"
#include "toolkit/print/PagePrint.h"
#include "tools/shapes/TopoJson.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

// The worst inputs the viewer and the importer accept, and the ones they
// refuse, each timed with the memory it leaves resident: a stored outline of
// the most points accepted, a union naming its members the most times, the
// largest value on a printed page, and an atlas that names one arc 200,000
// times. Baseline: the same work on a real-sized input.
namespace {

long residentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void printFigure(const char *name, double value, double baseline)
{
    std::printf("%-52s %10.2f ms %10.2f ms %7.2fx  peak %ld MB\n", name, value, baseline,
                baseline > 0 ? value / baseline : 0.0, residentKB() / 1024);
    std::fflush(stdout);
}

// A ring around a circle: every point a step from the last, so that none is
// left out by distance.
GeoRing ringOf(qsizetype count)
{
    GeoRing ring;
    for (qsizetype i = 0; i < count; ++i) {
        const double angle = 6.283185307179586 * double(i) / double(count);
        ring.append(QPointF(16 * std::cos(angle), 8 * std::sin(angle) + 40));
    }
    return ring;
}

// A ring of spikes: every other point 8 degrees further out, so that no
// point lies near the last and each spike is a thin wedge of its own.
GeoRing jaggedRingOf(qsizetype count)
{
    GeoRing ring;
    for (qsizetype i = 0; i < count; ++i) {
        const double angle = 6.283185307179586 * double(i) / double(count);
        const double out = i % 2 ? 8 : 0;
        ring.append(QPointF((16 + out) * std::cos(angle), (8 + out) * std::sin(angle) + 40));
    }
    return ring;
}

QString shapeDatabase(const QTemporaryDir &dir, const QString &name, const GeoRing &ring, int repeats)
{
    const QString path = dir.filePath(name);
    QString members;
    for (int i = 0; i < repeats; ++i)
        members += QStringLiteral("1,");
    TestDatabase::create(path, ShapeReader::createStatement(),
                         {{1, "outline", 40, 0, 40, 0, QVariant(), QVariant(),
                           ShapeBlob::encode({GeoPolygon{{ring}}}), "Europe"},
                          {2, "members", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                           members + "1", QVariant(), QVariant()}});
    return path;
}

// Read, project, open the map window on the union and paint it; then the
// map as a PNG picture and the locator map of a printed page. `pngMs`, when
// given, receives the median of the PNG export alone.
double mapMs(const QString &path, double *pngMs = nullptr)
{
    std::vector<double> png;
    const double all = medianMs(3, [&] {
        Database db = Database::open(path);
        auto geometry = std::make_shared<const MapGeometry>(WorldMap(ShapeReader::read(db)));
        db.close();
        frmMap map(geometry, [](qint32) { return QStringLiteral("Hostile"); });
        map.showCountry(2);
        showAndPaint(map);
        map.showCountry(1);
        showAndPaint(map);
        png.push_back(medianMs(1, [&] {
            PictureExport::png(map.pictureSize(), [&](QPainter &p, const QSize &s) { map.paintPicture(p, s); },
                               {QStringLiteral("Map"), QStringLiteral("Source")});
        }));
        MapPainter::locator(geometry, 1, QSize(1200, 600));
    });
    if (pngMs)
        *pngMs = percentile(png, 0.5);
    return all;
}

double printMs(const QString &value)
{
    ExportedPage page;
    page.country = QStringLiteral("Hostile");
    ExportedTab tab;
    tab.caption = QStringLiteral("Overview");
    tab.content.rows.append({PageRowKind::Field, QStringLiteral("Background"), value, 0, value, {}});
    page.tabs.append(tab);
    return medianMs(3, [&] {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        PagePrint::print(writer, page, QImage());
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A word as the first argument runs only the figures of that group: map, jagged, print, import.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto wanted = [&only](const char *group) { return only.isEmpty() || only == QLatin1String(group); };
    QTemporaryDir dir;
    std::printf("%-52s %13s %13s %8s\n", "figure", "kartavia", "baseline", "ratio");
    const QString real = shapeDatabase(dir, QStringLiteral("real.mdb"), ringOf(7800), 27);
    double realPng = 0;
    const double realMap = wanted("map") || wanted("jagged") ? mapMs(real, &realPng) : 0;
    if (wanted("map")) {
        const QString worst =
                shapeDatabase(dir, QStringLiteral("worst.mdb"), ringOf(ShapeLimits::MaxOutlinePoints), 5999);
        printFigure("map: outline of 100,000 points, union named 6,000x", mapMs(worst), realMap);
    }
    if (wanted("jagged")) {
        // Every other point 8 degrees out: simplified by distance, every spike would stay.
        for (const qsizetype points : {qsizetype(7800), ShapeLimits::MaxOutlinePoints}) {
            const QString jagged =
                    shapeDatabase(dir, QStringLiteral("jagged%1.mdb").arg(points), jaggedRingOf(points), 27);
            double png = 0;
            const double all = mapMs(jagged, &png);
            const QByteArray name = QStringLiteral("map: jagged outline of %1 points").arg(points).toUtf8();
            printFigure(name.constData(), all, realMap);
            printFigure("  of it the PNG export", png, realPng);
        }
    }
    if (wanted("print")) {
        QString lines;
        for (int i = 0; i < 5000000; ++i)
            lines += QStringLiteral("line\n");
        const double realPrint = printMs(QStringLiteral("A paragraph of a real background. ").repeated(100));
        printFigure("print: a value of 5,000,000 lines", printMs(lines), realPrint);
        printFigure("print: one 10 MB line", printMs(QStringLiteral("word ").repeated(2000000)), realPrint);
    }
    if (!wanted("import"))
        return 0;

    QByteArray arcs = "[0";
    for (int i = 1; i < 200000; ++i)
        arcs += ",0";
    arcs += "]";
    const QByteArray atlas = R"({"type":"Topology","objects":{"countries":{"type":"GeometryCollection",
        "geometries":[{"type":"Polygon","id":"1","properties":{"name":"Hostile"},"arcs":[)"
            + arcs + R"(]}]}},"arcs":[[[0,0],[1,0]]]})";
    const double refused = medianMs(3, [&] {
        try {
            TopoJson::decode(atlas, QStringLiteral("countries"));
        } catch (const AppError &) {
        }
    });
    const QByteArray plain = R"({"type":"Topology","objects":{"countries":{"type":"GeometryCollection",
        "geometries":[{"type":"Polygon","id":"1","arcs":[[0]]}]}},"arcs":[[[0,0],[1,0],[1,1],[0,0]]]})";
    printFigure("import: 2.2 MB atlas naming one arc 200,000x, refused", refused,
                medianMs(3, [&] { TopoJson::decode(plain, QStringLiteral("countries")); }));
    return 0;
}
