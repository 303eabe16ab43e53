#include "Figures.h"
#include "FirstPaint.h"
#include "Timing.h"
#include "app/CountryList.h"
#include "app/MapActions.h"
#include "core/data/DaoType.h"
#include "core/data/engine/Database.h"
#include "core/map/ShapeReader.h"
#include "core/query/FieldRanking.h"
#include "core/template/clsFieldCol.h"
#include "core/template/clsItemCol.h"
#include "dialogs/frmMap.h"
#include "support/MainWindowFixture.h"
#include "toolkit/SettledCall.h"
#include "toolkit/TabStrip.h"
#include "toolkit/map/ChoroplethView.h"
#include "toolkit/map/LocatorView.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

// The map's figures of `make bench` on the real data, each beside a
// baseline of bare Qt doing the nearest plain work in the same run.
namespace {

// A bare window of the map window's size, shown and painted: what any
// window of that size costs.
double bareWindowMs()
{
    return medianMs(7, [] {
        QWidget bare;
        bare.resize(900, 560);
        showAndPaint(bare);
    });
}

void mapFigures(const QString &folder)
{
    FakePlatform platform(folder);
    frmMain w(platform.platform);
    w.Form_Load();
    if (!showAndPaint(w) || w.tvwCountry->topLevelItemCount() == 0) {
        std::printf("map: no countries in %s (run make run first)\n", qPrintable(folder));
        return;
    }
    auto *actions = w.findChild<MapActions *>();
    Database db = Database::open(folder + QStringLiteral("/kartavia.mdb"));
    const ShapeSet shapes = ShapeReader::read(db);
    db.close();
    if (!actions || !shapes.available) {
        std::printf("map: the data in %s have no shapes (run make run again)\n", qPrintable(folder));
        return;
    }

    // Opening: the shapes read, projected and drawn, as View > Map does the first time.
    const double open = medianMs(5, [&] {
        auto geometry = std::make_shared<const MapGeometry>(WorldMap::read(folder + "/kartavia.mdb"));
        frmMap map(geometry, [](qint32) { return QString(); });
        map.showCountry(w.tvwCountry->topLevelItem(0)->data(0, CountryList::TagRole).toInt());
        showAndPaint(map);
    });
    printFigure("map window open (read, project, paint)", open, bareWindowMs(), "goal < 100 ms");

    // A bare window of the same size, then the window as the menu opens it,
    // kept open for what follows.
    long before = residentKB();
    QWidget bareMap;
    bareMap.resize(900, 560);
    showAndPaint(bareMap);
    const long bareGrowth = residentKB() - before;
    before = residentKB();
    w.findChild<QAction *>(QStringLiteral("mnuViewMap"))->trigger();
    frmMap *map = actions->mapWindow();
    showAndPaint(*map);
    const long growth = residentKB() - before;

    // A full repaint at 1280 x 800, with the land drawn from scratch, and a
    // selection's repaint over the cached land.
    QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
    const MapStyle style = MapStyle::of(map->palette());
    MapScene scene;
    scene.region = WorldMap::world();
    scene.selected = map->shownCountry();
    const double full = medianMs(15, [&] {
        QPainter painter(&image);
        MapPainter(map->map()->geometry(), style).paint(painter, image.rect(), scene);
    });
    QImage bareImage(1280, 800, QImage::Format_ARGB32_Premultiplied);
    const double fill = medianMs(15, [&] {
        QPainter painter(&bareImage);
        painter.fillRect(bareImage.rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 250; ++i)
            painter.drawEllipse(QRectF(i * 5 % 1280, i * 3 % 800, 20, 12));
    });
    printFigure("map full repaint 1280x800, land drawn anew", full, fill, "baseline: 250 shapes; goal < 16 ms");
    map->resize(1280, 800);
    showAndPaint(*map);
    int next = 0;
    const double selection = medianMs(15, [&] {
        map->showCountry(w.tvwCountry->topLevelItem(next++ % w.tvwCountry->topLevelItemCount())
                                 ->data(0, CountryList::TagRole)
                                 .toInt());
        map->map()->repaint();
    });
    QWidget bare;
    bare.resize(1280, 800);
    showAndPaint(bare);
    const double bareRepaint = medianMs(15, [&] { bare.repaint(); });
    const double cached = medianMs(15, [&] { map->map()->repaint(); });
    printFigure("map full repaint 1280x800, cached land", cached, bareRepaint, "goal < 16 ms");
    printFigure("map repaint 1280x800, a new selection", selection, bareRepaint, "goal < 16 ms");
    // A zoom step by its key, in and out in turn, with the land drawn anew.
    map->map()->setFocus();
    int step = 0;
    const double zoom = medianMs(15, [&] {
        QTest::keyClick(map->map(), step++ % 2 ? Qt::Key_Minus : Qt::Key_Plus);
        map->map()->repaint();
    });
    printFigure("map zoom step 1280x800 (+ or -)", zoom, bareRepaint, "goal < 16 ms");
    // A far place: the map centred on its longitude, made anew (once per
    // place far east or west; the next places near it share it).
    const MapGeometry world{WorldMap(shapes)};
    const double centred = medianMs(5, [&] {
        const MapGeometry moved(world, 175.0 + 5 * step++);
        Q_UNUSED(moved);
    });
    printFigure("map centred on another longitude, made anew", centred, bareRepaint, "once per far place");

    // The choropleth of the first field that ranks.
    bool ranked = false;
    for (qint16 tab = 1; tab <= w.tabs().Count() && !ranked; ++tab) {
        const clsFieldCol &fields = *w.tabs().Item(tab)->Fields();
        for (qint16 i = 1; i <= fields.Count() && !ranked; ++i) {
            const auto field = fields.Item(i);
            if (field->Fields()->Count() > 0)
                continue;
            Database rankDb = Database::open(folder + QStringLiteral("/kartavia.mdb"));
            const qint32 first = w.tvwCountry->topLevelItem(0)->data(0, CountryList::TagRole).toInt();
            if (!DaoType::isNumber(FieldRanking::columnType(rankDb, field->Name, first)))
                continue;
            const FieldRanking ranking(rankDb, *field);
            rankDb.close();
            const auto geometry = std::make_shared<const MapGeometry>(WorldMap(shapes));
            const double choropleth = medianMs(7, [&] {
                ChoroplethView view(geometry, ranking);
                view.resize(640, 520);
                showAndPaint(view);
            });
            const double bareView = medianMs(7, [] {
                QWidget view;
                view.resize(640, 520);
                showAndPaint(view);
            });
            printFigure("choropleth of " + field->Name.left(28), choropleth, bareView, "goal < 50 ms");
            ranked = true;
        }
    }

    // Click-to-page with the map following every click: the click's own
    // pass of the event loop, which builds and paints the page. The map
    // draws its new view once the selection has settled; the time until it
    // shows the country is timed apart (click-to-map), and each click starts
    // from a settled screen, as a person's clicks do.
    std::vector<double> samples;
    std::vector<double> mapSamples;
    for (int i = 0; i < w.tvwCountry->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = w.tvwCountry->topLevelItem(i);
        w.tvwCountry->scrollToItem(node);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w.tvwCountry->visualItemRect(node).center());
        QCoreApplication::processEvents();
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
        const qint32 id = node->data(0, CountryList::TagRole).toInt();
        while (map->shownCountry() != id && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
        mapSamples.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    map->close();
    QCoreApplication::processEvents();
    std::vector<double> without;
    for (int i = 0; i < w.tvwCountry->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = w.tvwCountry->topLevelItem(i);
        w.tvwCountry->scrollToItem(node);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w.tvwCountry->visualItemRect(node).center());
        QCoreApplication::processEvents();
        without.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    printFigure("click-to-page with the map open, 95th pct", percentile(samples, 0.95), percentile(without, 0.95),
                "baseline: map closed; goal < 8 ms");
    printFigure("click-to-map (page, settling, map), 95th pct", percentile(mapSamples, 0.95),
                percentile(without, 0.95),
                QStringLiteral("baseline: map closed; goal < %1 ms (settling %2 ms)")
                        .arg(SettledCall::QuietMs + 16)
                        .arg(SettledCall::QuietMs));
    printFigure("memory growth with the map open", double(growth) / 1024, double(bareGrowth) / 1024,
                "baseline: a bare window; goal <= 10 MB", "MB");
}

// One first opening of the map window through its menu item, from the
// trigger to the painted window, for `valgrind --tool=callgrind
// --instr-atstart=no`: only the opening is counted.
void profileOpening(const QString &folder)
{
    FakePlatform platform(folder);
    frmMain w(platform.platform);
    w.Form_Load();
    if (!showAndPaint(w))
        return;
    QAction *open = w.findChild<QAction *>(QStringLiteral("mnuViewMap"));
    auto *actions = w.findChild<MapActions *>();
    if (!open || !actions)
        return;
    CALLGRIND_START_INSTRUMENTATION;
    open->trigger();
    if (frmMap *map = actions->mapWindow())
        showAndPaint(*map);
    CALLGRIND_STOP_INSTRUMENTATION;
    printPeakMemory();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::printf("map: no data folder given\n");
        return 0;
    }
    if (argc > 2 && std::strcmp(argv[2], "--profile-opening") == 0)
        profileOpening(QString::fromLocal8Bit(argv[1]));
    else
        mapFigures(QString::fromLocal8Bit(argv[1]));
    return 0;
}
