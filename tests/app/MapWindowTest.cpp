#include "app/CountryList.h"
#include "core/data/readers/RegionReader.h"
#include "core/export/MarkupText.h"
#include "core/map/EqualEarth.h"
#include "core/map/ShapeBlob.h"
#include "core/map/ShapeLimits.h"
#include "core/map/ShapeReader.h"
#include "dialogs/RankModel.h"
#include "dialogs/frmMap.h"
#include "dialogs/frmRank.h"
#include "support/LiveMarkup.h"
#include "support/MainWindowFixture.h"
#include "support/PaintLog.h"
#include "support/PrintAnswers.h"
#include "support/RankOpening.h"
#include "support/WriteLimits.h"
#include "toolkit/PictureExport.h"
#include "toolkit/SettledCall.h"
#include "toolkit/map/ChoroplethView.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const char *const Countries = R"(
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Land DOUBLE);
insert into tbl_Country values (1, 'France', 'French Republic', '', 'Paris', 543965);
insert into tbl_Country values (2, 'Japan', 'Japan', '', 'Tokyo', 364485);
insert into tbl_Country values (3, 'Spain', 'Kingdom of Spain', '', 'Madrid', 498980);
insert into tbl_Country values (4, 'Tokelau', 'Tokelau', '', 'none', 10);
insert into tbl_Country values (5, 'World', 'World', '', '', null);
insert into tbl_Country values (6, 'Pacific Ocean', 'Pacific Ocean', '', '', -1);
insert into tbl_Country values (7, 'Portugal', 'Portuguese Republic', '', 'Lisbon', 91470);
)";

const QStringList Template{"!Overview", "", "Capital|0||", "Land|0|sq km|", "!Flag"};

QByteArray box(double west, double south, double east, double north)
{
    GeoRing ring{{west, south}, {east, south}, {east, north}, {west, north}};
    return ShapeBlob::encode({GeoPolygon{{ring}}});
}

QString shapesSql()
{
    return ShapeReader::createStatement() + QStringLiteral(";")
            + QStringLiteral(
                      "insert into tbl_Shape values (1, 'outline', 46, 2, 48.87, 2.33, null, null, x'%1', "
                      "'Europe');"
                      "insert into tbl_Shape values (2, 'outline', 36, 138, 35.68, 139.75, null, null, x'%2', "
                      "'Asia');"
                      "insert into tbl_Shape values (3, 'outline', 40, -4, 40.4, -3.7, null, null, x'%3', "
                      "'Europe');"
                      "insert into tbl_Shape values (4, 'marker', -9, -172, null, null, null, null, null, "
                      "'Oceania');"
                      "insert into tbl_Shape values (5, 'world', null, null, null, null, null, null, null, null);"
                      "insert into tbl_Shape values (6, 'marker', 0, -160, null, null, 112, null, null, null);"
                      "insert into tbl_Shape values (7, 'outline', 39.5, -8, 38.7, -9.1, null, null, x'%4', "
                      "'Europe');")
                      .arg(QString::fromLatin1(box(-4.5, 43.5, 7.5, 50.5).toHex()),
                           QString::fromLatin1(box(130, 31, 145, 45).toHex()),
                           QString::fromLatin1(box(-7, 36, 3, 43.4).toHex()),
                           QString::fromLatin1(box(-9.5, 37, -7.2, 42).toHex()));
}

QString regionsSql()
{
    return RegionReader::createStatement()
            + QStringLiteral(";insert into tbl_Region values (1, 'Europe'), (2, 'East and Southeast Asia'), "
                             "(3, 'Europe'), (4, 'Australia and Oceania'), (5, 'World'), (6, 'Oceans'), "
                             "(7, 'Europe');");
}

QByteArray boxes(const QList<QRectF> &parts)
{
    GeoPolygons polygons;
    for (const QRectF &part : parts)
        polygons.append(GeoPolygon{{GeoRing{{part.left(), part.top()},
                                            {part.right(), part.top()},
                                            {part.right(), part.bottom()},
                                            {part.left(), part.bottom()}}}});
    return ShapeBlob::encode(polygons);
}

// Places across the date line, in degrees: west, south, width, height.
QString dateLineSql()
{
    const QByteArray zealand =
            boxes({QRectF(172.6, -41.6, 6, 7.2), QRectF(166.4, -46.7, 8, 6.2), QRectF(-176.9, -44.4, 0.8, 0.7)});
    const QByteArray fiji =
            boxes({QRectF(177.2, -18.3, 1.5, 1), QRectF(178.5, -17, 1.5, 0.9), QRectF(-180, -19.2, 1.8, 3.2)});
    const QByteArray kiribati =
            boxes({QRectF(172.9, 1.3, 0.3, 0.3), QRectF(-157.6, 1.7, 0.5, 0.4), QRectF(-171.8, -2.9, 0.2, 0.2)});
    return QStringLiteral(
                   "insert into tbl_Country values (11, 'New Zealand', 'New Zealand', '', 'Wellington', 268838);"
                   "insert into tbl_Country values (12, 'Fiji', 'Republic of Fiji', '', 'Suva', 18274);"
                   "insert into tbl_Country values (13, 'Kiribati', 'Republic of Kiribati', '', 'Tarawa', 811);"
                   "insert into tbl_Shape values (11, 'outline', -41, 174, -41.29, 174.78, null, null, x'%1', "
                   "'Oceania');"
                   "insert into tbl_Shape values (12, 'outline', -18, 175, -18.14, 178.44, null, null, x'%2', "
                   "'Oceania');"
                   "insert into tbl_Shape values (13, 'outline', 1.4, 173, 1.33, 173.02, null, null, x'%3', "
                   "'Oceania');")
            .arg(QString::fromLatin1(zealand.toHex()), QString::fromLatin1(fiji.toHex()),
                 QString::fromLatin1(kiribati.toHex()));
}

// The first sheet of a printed PDF as a picture (pdftoppm).
QImage firstSheet(const QString &pdf, int dpi = 60)
{
    QProcess render;
    const QString sheet = pdf + QStringLiteral("-sheet");
    render.start("pdftoppm",
                 {"-r", QString::number(dpi), "-png", "-singlefile", "-f", "1", "-l", "1", pdf, sheet});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    return QImage(sheet + ".png");
}

// The bounds of the pixels in one of the paper map's colours (by default
// the highlight), and how many there are.
QRect highlighted(const QImage &image, int *count, QColor highlight = {}, int tolerance = 40)
{
    if (!highlight.isValid())
        highlight = MapStyle::of(QPalette(QColor(Qt::white))).highlight;
    QRect bounds;
    *count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green())
                        + std::abs(c.blue() - highlight.blue())
                < tolerance) {
                ++*count;
                bounds = bounds.united(QRect(x, y, 1, 1));
            }
        }
    return bounds;
}

QTreeWidgetItem *node(frmMain &w, const QString &text)
{
    return w.tvwCountry->findItems(text, Qt::MatchExactly).value(0);
}

void clickNode(frmMain &w, const QString &text)
{
    QTreeWidgetItem *item = node(w, text);
    QVERIFY2(item, qPrintable(text));
    w.tvwCountry->scrollToItem(item);
    QTest::mouseClick(w.tvwCountry->viewport(), Qt::LeftButton, {}, w.tvwCountry->visualItemRect(item).center());
}

constexpr qint32 Portugal = 7;

// View > Rank by This Field on the Land row, by a click and its key; the
// window once shown, with its map.
frmRank *rankByLand(frmMain &w)
{
    auto *rank = openRank(w, "Land");
    if (!rank || !rank->mapView() || !QTest::qWaitForWindowExposed(rank))
        return nullptr;
    return rank;
}

QString pageValue(frmMain &w, const QString &field)
{
    const QTreeWidgetItem *row = w.lvwInfo->findItems(field, Qt::MatchExactly).value(0);
    return row ? row->text(1) : QString();
}

// A country whose name is made to come alive in markup, with an outline
// east of Japan's so that it has a place on the map.
// The control character is one that XML forbids (found by fuzzing: it made
// the SVG unreadable).
const QString HostileName =
        QStringLiteral("../../x<script>alert(5)</script><img src=\"/nonexistent/kartavia-pipe\">\x01");

QString hostileSql()
{
    return QStringLiteral(
                   "insert into tbl_Country values (8, '%1', 'Hostile', '', "
                   "'<img src=\"/nonexistent/kartavia-pipe\" onerror=\"alert(1)\">', 7);"
                   "insert into tbl_Shape values (8, 'outline', 40, 160, 40, 160, null, null, x'%2', 'Asia');")
            .arg(HostileName, QString::fromLatin1(box(150, 30, 170, 50).toHex()));
}

// True when a tooltip's text shows `plain` as written: either plain text, or
// rich text whose shown text is `plain` (nothing taken as markup).
bool showsAsWritten(const QString &tip, const QString &plain)
{
    const QString shown = MarkupText::printable(plain);
    if (!Qt::mightBeRichText(tip))
        return tip == shown || tip == plain;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText() == shown;
}

// Where a place lies on a view, in the view's pixels.
QRect placeBox(const MapCanvas &canvas, qint32 id)
{
    return MapGeometry::transform(canvas.scene().region, canvas.rect())
            .mapRect(canvas.geometry().pathBounds(id))
            .toAlignedRect();
}

// How many pixels of a widget as its window shows it differ from the same
// widget painted whole, by more than `tolerance` in a colour channel.
int pixelsApartFromAWholeDrawing(QWidget &widget, int tolerance)
{
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    const QImage screen =
            widget.screen()
                    ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
    const QImage whole = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.size() != whole.size())
        return widget.width() * widget.height();
    int apart = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = screen.pixel(x, y), b = whole.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance
                || std::abs(qBlue(a) - qBlue(b)) > tolerance)
                ++apart;
        }
    return apart;
}

} // namespace

class MapWindowTest : public QObject
{
    Q_OBJECT

private:
    // With `dateLine`, the places across the date line too.
    static frmMain &startShown(MainWindowFixture &f, bool withShapes = true, bool dateLine = false)
    {
        f.writeTemplate(Template);
        f.execSql(QString::fromLatin1(Countries));
        if (withShapes)
            f.execSql(shapesSql());
        if (dateLine)
            f.execSql(dateLineSql());
        frmMain &w = f.start();
        if (!f.showActive())
            qWarning("main window not active");
        return w;
    }

    // View > Map by its key.
    static frmMap *openMap(frmMain &w)
    {
        QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        auto *map = w.findChild<frmMap *>(QStringLiteral("frmMap"));
        if (map && !QTest::qWaitForWindowExposed(map))
            return nullptr;
        return map;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void selectingInTheTreeHighlightsTheCountry()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmMap *map = openMap(w);
        QVERIFY(map);
        QCOMPARE(w.findChild<QAction *>("mnuViewMap")->shortcut(), QKeySequence("Ctrl+Shift+M"));
        // It opens on the selected country: the first in the list.
        QCOMPARE(map->shownCountry(), 1);

        clickNode(w, "Japan");
        // The map follows once the page is on screen.
        QTRY_COMPARE(map->shownCountry(), 2);
        QCOMPARE(map->windowTitle(), QStringLiteral("Map - Japan"));
        QCOMPARE(map->map()->accessibleDescription(), QStringLiteral("Japan, in Asia"));
        // Japan is filled with the highlight, France is not.
        const QImage shot = map->map()->grab().toImage();
        const QColor highlight = MapStyle::of(map->map()->palette()).highlight;
        const QPoint japan = map->map()->pointOf(2);
        QVERIFY(!japan.isNull());
        const qreal ratio = shot.devicePixelRatio();
        QCOMPARE(shot.pixelColor(japan * ratio), highlight);
        // The region is Japan's, not the world.
        QVERIFY(map->map()->scene().region.width() < WorldMap::world().width() / 2);
        QVERIFY(map->inset()->isVisible());

        // The world is the whole map, with nothing filled and no inset.
        clickNode(w, "World");
        QTRY_COMPARE(map->map()->scene().region, WorldMap::world());
        QVERIFY(!map->inset()->isVisible());
    }

    // The page is painted before the map follows it, and a run of arrow
    // keys through the tree draws the map once, with its last country.
    void pageComesFirstAndTheMapFollowsOnce_data()
    {
        QTest::addColumn<int>("downKeys");
        QTest::addColumn<int>("shownId");
        QTest::newRow("a click") << 0 << 2;
        QTest::newRow("one arrow key") << 1 << 2;
        QTest::newRow("a run of arrow keys") << 4 << 3;
    }
    void pageComesFirstAndTheMapFollowsOnce()
    {
        QFETCH(int, downKeys);
        QFETCH(int, shownId);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmMap *map = openMap(w);
        QVERIFY(map);
        QCOMPARE(map->shownCountry(), 1);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.tvwCountry->setFocus();
        QTest::qWait(SettledCall::QuietMs * 3);
        PaintLog log;
        log.watch(w.lvwInfo->viewport(), "page");
        log.watch(map->map(), "map");

        if (downKeys == 0)
            clickNode(w, "Japan");
        // Each key's page is built and painted before the next key comes, as
        // a held key's repeats are. A key that comes later than the settling
        // time after the one before (a busy machine) lets the map follow in
        // between, as a person's pause does; each such pause allows a drawing.
        int pauses = 0;
        QElapsedTimer sinceKey;
        for (int i = 0; i < downKeys; ++i) {
            if (i > 0 && sinceKey.elapsed() >= SettledCall::QuietMs)
                ++pauses;
            sinceKey.start();
            QTest::keyClick(w.tvwCountry, Qt::Key_Down);
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(map->shownCountry(), shownId);
        QTRY_VERIFY(log.painted.contains("map"));
        QTest::qWait(SettledCall::QuietMs * 3);
        QVERIFY2(log.painted.value(0) == "page", qPrintable(log.painted.join(',')));
        QVERIFY2(log.painted.count("map") >= 1 && log.painted.count("map") <= 1 + pauses,
                 qPrintable(QStringLiteral("%1 drawings of the map, %2 pauses: %3")
                                    .arg(log.painted.count("map"))
                                    .arg(pauses)
                                    .arg(log.painted.join(','))));
        QCOMPARE(map->windowTitle(), "Map - " + w.tvwCountry->selectedItems().value(0)->text(0));
    }

    // The map's focus frame comes and goes with its window's activation:
    // only the frame's strips are drawn again, never the whole map, which
    // would reach the screen before the page of the click that moved on.
    void focusFrameRedrawsOnlyItsEdges_data()
    {
        QTest::addColumn<bool>("toMainWindow");
        QTest::newRow("the main window activated") << true;
        QTest::newRow("the map window activated again") << false;
    }
    void focusFrameRedrawsOnlyItsEdges()
    {
        QFETCH(bool, toMainWindow);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmMap *map = openMap(w);
        QVERIFY(map);
        MapCanvas *canvas = map->map();
        map->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(map));
        canvas->setFocus();
        QTRY_VERIFY(canvas->hasFocus());
        if (!toMainWindow) {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTRY_VERIFY(!canvas->hasFocus());
        }
        QTest::qWait(SettledCall::QuietMs * 3);
        PaintLog log;
        log.watch(canvas, "map");

        QWidget &next = toMainWindow ? static_cast<QWidget &>(w) : *map;
        next.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&next));
        QTRY_COMPARE(canvas->hasFocus(), !toMainWindow);
        QTRY_VERIFY(!log.regions.isEmpty());
        QTest::qWait(SettledCall::QuietMs * 3);
        const QRect inside = canvas->rect().adjusted(3, 3, -3, -3);
        for (const QRegion &painted : std::as_const(log.regions))
            QVERIFY2(!painted.intersects(inside),
                     qPrintable(QStringLiteral("%1 rectangles, bounds %2x%3")
                                        .arg(painted.rectCount())
                                        .arg(painted.boundingRect().width())
                                        .arg(painted.boundingRect().height())));
    }

    // What changes little of a map draws little again: hovering draws
    // nothing, another country chosen in Rank's list only where the old and
    // the new one lie; the window then shows what a whole drawing shows.
    void smallChangesRedrawLittle_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("action");
        QTest::newRow("hovering the map window's map") << "map"
                                                       << "hover";
        QTest::newRow("hovering Rank's map") << "rank"
                                             << "hover";
        QTest::newRow("another country clicked in Rank's list") << "rank"
                                                                << "click";
        QTest::newRow("the next country by the arrow key in Rank's list") << "rank"
                                                                          << "key";
    }
    void smallChangesRedrawLittle()
    {
        QFETCH(QString, window);
        QFETCH(QString, action);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        MapCanvas *canvas = nullptr;
        frmRank *rank = nullptr;
        QWidget *shown = nullptr;
        if (window == "map") {
            frmMap *map = openMap(w);
            QVERIFY(map);
            canvas = map->map();
            shown = map;
        } else {
            rank = rankByLand(w);
            QVERIFY(rank);
            canvas = rank->mapView()->map();
            shown = rank;
        }
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        if (rank) {
            rank->view()->setFocus();
            QTRY_VERIFY(rank->view()->hasFocus());
        }
        QTest::qWait(SettledCall::QuietMs * 3);
        const qint32 before = canvas->scene().selected;
        PaintLog log;
        log.watch(canvas, "map");

        if (action == "hover") {
            for (int y = 4; y < canvas->height(); y += 16)
                for (int x = 4; x < canvas->width(); x += 16)
                    QTest::mouseMove(canvas, QPoint(x, y));
        } else if (action == "click") {
            QTreeView *list = rank->view();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(rank->model().index(rank->model().rowOfId(2), 1)).center());
        } else {
            QTest::keyClick(rank->view(), Qt::Key_Down);
        }
        QTest::qWait(SettledCall::QuietMs * 3);

        // The two places with room for their lines and the capital's mark.
        QRegion allowed;
        if (action != "hover") {
            QVERIFY(canvas->scene().selected != before);
            for (const qint32 id : {before, canvas->scene().selected})
                allowed += placeBox(*canvas, id).adjusted(-8, -8, 8, 8);
            QVERIFY(!log.regions.isEmpty());
        }
        QRegion painted;
        for (const QRegion &region : std::as_const(log.regions))
            painted += region;
        const QRect beyond = (painted - allowed).boundingRect();
        QVERIFY2(beyond.isEmpty(),
                 qPrintable(QStringLiteral("%1 paints, %2x%3 at %4,%5 beyond the places")
                                    .arg(log.regions.size())
                                    .arg(beyond.width())
                                    .arg(beyond.height())
                                    .arg(beyond.x())
                                    .arg(beyond.y())));
        // A smoothed line cut by the edge of a part drawn again (where the
        // inset moved away, a place chosen) may round a pixel by two steps;
        // a place left out of a part drawn again differs by far more.
        QCOMPARE(pixelsApartFromAWholeDrawing(*canvas, 2), 0);
    }

    // A path made for part of the map leaves out only the rings elsewhere:
    // New Zealand's two main islands and the Chatham Islands, east of the
    // date line, on the map the window shows France on (centred on 0).
    void pathForPartOfTheMapLeavesOutRingsElsewhere_data()
    {
        QTest::addColumn<QList<QPointF>>("around"); // longitude, latitude: a small area around each
        QTest::addColumn<int>("rings");
        QTest::newRow("the Chatham Islands") << QList<QPointF>{{-176.5, -44}} << 1;
        QTest::newRow("the North Island and the Chatham Islands")
                << QList<QPointF>{{175, -38}, {-176.5, -44}} << 2;
        QTest::newRow("every island") << QList<QPointF>{{175, -38}, {170, -44}, {-176.5, -44}} << 3;
        QTest::newRow("the sea between them") << QList<QPointF>{{-170, -30}} << 0;
    }
    void pathForPartOfTheMapLeavesOutRingsElsewhere()
    {
        QFETCH(QList<QPointF>, around);
        QFETCH(int, rings);
        MainWindowFixture f;
        frmMain &w = startShown(f, true, true);
        frmMap *map = openMap(w);
        QVERIFY(map);
        clickNode(w, "France");
        QTRY_COMPARE(map->shownCountry(), 1);
        const MapGeometry &geometry = map->map()->geometry();
        QCOMPARE(geometry.centralLongitude(), 0.0);
        QList<QRectF> within;
        for (const QPointF &lonLat : around)
            within.append(QRectF(MapGeometry::drawn(EqualEarth::project(lonLat)) - QPointF(0.005, 0.005),
                                 QSizeF(0.01, 0.01)));
        const double scale = 500;
        const QPainterPath part = geometry.path(11, scale, within);
        // Each ring drawn starts with a move (as does a path with nothing in it).
        int starts = 0;
        for (int i = 0; i < part.elementCount(); ++i)
            starts += part.elementAt(i).isMoveTo();
        QCOMPARE(part.isEmpty() ? 0 : starts, rings);
        // What is kept is drawn as the whole outline draws it.
        if (rings == 3)
            QCOMPARE(part, geometry.path(11, scale));
    }

    void darkPaletteGivesADarkMap()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmMap *map = openMap(w);
        QVERIFY(map);
        QPalette dark = map->palette();
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::WindowText, Qt::white);
        map->setPalette(dark);
        const MapStyle style = MapStyle::of(dark);
        QVERIFY(style.sea.lightness() < 80);
        QVERIFY(style.highlight.lightness() > style.land.lightness());
        // The view is redrawn in the dark colours: the sea beside France.
        const QImage shot = map->map()->grab().toImage();
        const QPoint france = map->map()->pointOf(1);
        QVERIFY(!france.isNull());
        QCOMPARE(shot.pixelColor(france * shot.devicePixelRatio()), style.highlight);
        const QPoint sea(map->map()->width() / 2, 3);
        QCOMPARE(shot.pixelColor(sea * shot.devicePixelRatio()), style.sea);
    }

    void clickOnTheMapBuildsThePage_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("capital");
        QTest::newRow("an outline") << "France" << 1 << "Paris ";
        QTest::newRow("a neighbour") << "Spain" << 3 << "Madrid ";
    }
    void clickOnTheMapBuildsThePage()
    {
        QFETCH(QString, country);
        QFETCH(int, id);
        QFETCH(QString, capital);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        clickNode(w, "Portugal");
        frmMap *map = openMap(w);
        QVERIFY(map);
        QCOMPARE(map->shownCountry(), 7);

        const QPoint at = map->map()->pointOf(id);
        QVERIFY(!at.isNull());
        QTest::mouseClick(map->map(), Qt::LeftButton, {}, at);
        QCOMPARE(w.tvwCountry->selectedItems().value(0), node(w, country));
        QCOMPARE(pageValue(w, "Capital"), capital);
        QVERIFY(w.windowTitle().endsWith('[' + country + ']'));
        QTRY_COMPARE(map->shownCountry(), id);
    }

    // A place across the date line is shown whole and in the middle, on a
    // map centred on it, and the inset leaves it in sight.
    void placeAcrossTheDateLineIsWholeInTheMiddle_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("west");
        QTest::addColumn<double>("east");
        QTest::addColumn<QPointF>("eastPart"); // a part east of the date line
        QTest::newRow("New Zealand") << "New Zealand" << 11 << 166.4 << 183.9 << QPointF(-176.5, -44.05);
        QTest::newRow("Fiji") << "Fiji" << 12 << 177.2 << 181.8 << QPointF(-179.1, -17.6);
        QTest::newRow("Kiribati") << "Kiribati" << 13 << 172.9 << 202.9 << QPointF(-157.35, 1.9);
    }
    void placeAcrossTheDateLineIsWholeInTheMiddle()
    {
        QFETCH(QString, country);
        QFETCH(int, id);
        QFETCH(double, west);
        QFETCH(double, east);
        QFETCH(QPointF, eastPart);
        MainWindowFixture f;
        frmMain &w = startShown(f, true, true);
        QVERIFY(w.isActiveWindow());
        frmMap *map = openMap(w);
        QVERIFY(map);
        clickNode(w, country);
        QTRY_COMPARE(map->shownCountry(), id);
        MapCanvas *view = map->map();
        QTRY_VERIFY(view->scene().selected == id);
        // The map's middle is the middle of the place's longitudes.
        QVERIFY2(std::abs(EqualEarth::wrapped(view->geometry().centralLongitude() - (west + east) / 2)) <= 2.5,
                 qPrintable(QString::number(view->geometry().centralLongitude())));
        // Its whole outline is inside the view, around the view's middle.
        const QTransform toDevice = MapGeometry::transform(view->scene().region, view->rect());
        const QRectF drawn = toDevice.mapRect(view->geometry().pathBounds(id));
        QVERIFY2(QRectF(view->rect()).contains(drawn),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(drawn.x())
                                    .arg(drawn.y())
                                    .arg(drawn.width())
                                    .arg(drawn.height())));
        QVERIFY(std::abs(drawn.center().x() - view->width() / 2.0) < view->width() / 10.0);
        // Not drawn across the whole world as a place torn at the edge would be.
        QVERIFY(drawn.width() < view->width() * 0.9);
        // The inset keeps clear of it.
        QVERIFY(map->inset()->isVisible());
        QVERIFY(!toDevice.map(view->geometry().path(id)).intersects(QRectF(map->inset()->QWidget::geometry())));
        // Its parts on both sides of the date line are found under the pointer.
        const QPoint at = view->pointOf(id);
        QVERIFY(!at.isNull());
        QCOMPARE(view->placeAt(at), id);
        const QPointF part = toDevice.map(
                MapGeometry::drawn(EqualEarth::project(eastPart, view->geometry().centralLongitude())));
        QCOMPARE(view->placeAt(part.toPoint()), id);
    }

    // The view zooms and pans by the wheel, a drag and the keys, and a
    // hover and a click still find the place under the pointer.
    void mapZoomsAndPans_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closer");
        QTest::newRow("+") << "+" << true;
        QTest::newRow("=") << "=" << true;
        QTest::newRow("-") << "-" << false;
        QTest::newRow("wheel forward") << "wheel+" << true;
        QTest::newRow("wheel back") << "wheel-" << false;
        QTest::newRow("Left") << "left" << false;
        QTest::newRow("Down") << "down" << false;
        QTest::newRow("drag") << "drag" << false;
    }
    void mapZoomsAndPans()
    {
        QFETCH(QString, how);
        QFETCH(bool, closer);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        clickNode(w, "Portugal");
        frmMap *map = openMap(w);
        QVERIFY(map);
        MapCanvas *view = map->map();
        map->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(map));
        view->setFocus(Qt::TabFocusReason);
        const QRectF given = view->scene().region;
        const QPoint middle = view->rect().center();
        if (how == "+" || how == "=" || how == "-") {
            QTest::keyClicks(view, how);
        } else if (how.startsWith("wheel")) {
            QWheelEvent wheel(QPointF(middle), QPointF(view->mapToGlobal(middle)), QPoint(),
                              QPoint(0, how.endsWith('+') ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
        } else if (how == "left") {
            QTest::keyClick(view, Qt::Key_Left);
        } else if (how == "down") {
            QTest::keyClick(view, Qt::Key_Down);
        } else {
            QTest::mousePress(view, Qt::LeftButton, {}, middle);
            QTest::mouseMove(view, middle + QPoint(30, 0));
            QTest::mouseMove(view, middle + QPoint(80, 10));
            QTest::mouseRelease(view, Qt::LeftButton, {}, middle + QPoint(80, 10));
        }
        const QRectF shown = view->scene().region;
        QVERIFY(shown != given);
        // Pixels per projected unit, before and after.
        const double before = MapGeometry::transform(given, view->rect()).m11();
        const double after = MapGeometry::transform(shown, view->rect()).m11();
        if (closer)
            QVERIFY2(after > before * 1.3, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
        else if (how == "-" || how == "wheel-")
            QVERIFY2(after < before / 1.3, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
        else
            QCOMPARE(shown.size(), given.size());
        if (how == "left" || how == "drag")
            QVERIFY(shown.center().x() < given.center().x()); // the view moved west
        if (how == "down")
            QVERIFY(shown.center().y() < given.center().y()); // south
        // A drag is no click: Portugal's page stays.
        QCOMPARE(map->shownCountry(), Portugal);
        // The inset frames what the view shows.
        QCOMPARE(map->inset()->scene().frame, shown);
        // Hover and click still find Spain where it is drawn now: at Madrid.
        const QPoint spain = MapGeometry::transform(shown, view->rect())
                                     .map(MapGeometry::drawn(EqualEarth::project(
                                             QPointF(-3.7, 40.4), view->geometry().centralLongitude())))
                                     .toPoint();
        QVERIFY(view->rect().contains(spain));
        QCOMPARE(view->placeAt(spain), 3);
        QTest::mouseMove(view, spain);
        QTest::mouseClick(view, Qt::LeftButton, {}, spain);
        QTRY_COMPARE(map->shownCountry(), 3);
        QCOMPARE(pageValue(w, "Capital"), QStringLiteral("Madrid "));
        // A new country brings back its own region; 0 does too after a zoom.
        QCOMPARE(view->zoom(), 1.0);
        const QRectF spainRegion = view->scene().region;
        view->setFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Plus);
        QVERIFY(view->zoom() > 1);
        QVERIFY(view->scene().region != spainRegion);
        QTest::keyClick(view, Qt::Key_0);
        QCOMPARE(view->zoom(), 1.0);
        QCOMPARE(view->scene().region, spainRegion);
    }

    void smallPlaceIsACircleThatCanBeClicked()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmMap *map = openMap(w);
        QVERIFY(map);
        clickNode(w, "Pacific Ocean");
        QTRY_COMPARE(map->shownCountry(), 6);
        const QPoint tokelau = map->map()->pointOf(4);
        QVERIFY(!tokelau.isNull());
        // A pixel off the centre still hits it.
        QTest::mouseClick(map->map(), Qt::LeftButton, {}, tokelau + QPoint(2, 1));
        QCOMPARE(pageValue(w, "Capital"), QStringLiteral("none "));
        QTRY_COMPARE(map->shownCountry(), 4);
    }

    // The hostile country's name reaches the map's pictures and every
    // tooltip as text: nothing in it comes alive as markup.
    void hostileNameStaysText_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("SVG picture") << "svg";
        QTest::newRow("PNG picture") << "png";
        QTest::newRow("map tooltip") << "map tooltip";
        QTest::newRow("tree tooltip") << "tree tooltip";
        QTest::newRow("list tooltip") << "list tooltip";
    }
    void hostileNameStaysText()
    {
        QFETCH(QString, output);
        MainWindowFixture f;
        f.writeTemplate(Template);
        f.execSql(QString::fromLatin1(Countries));
        f.execSql(shapesSql());
        QVERIFY(f.execSql(hostileSql()));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        clickNode(w, HostileName);
        if (output == u"tree tooltip" || output == u"list tooltip") {
            const bool tree = output == u"tree tooltip";
            QTreeWidget *view = tree ? w.tvwCountry : w.lvwInfo;
            QTreeWidgetItem *item =
                    tree ? node(w, HostileName) : view->findItems("Capital", Qt::MatchExactly).value(0);
            QVERIFY(item);
            QTest::mouseMove(view->viewport(), view->visualItemRect(item).center());
            const QString expected = tree ? HostileName : item->text(1);
            QVERIFY(expected.contains("<img"));
            QVERIFY2(showsAsWritten(view->viewport()->toolTip(), expected),
                     qPrintable(view->viewport()->toolTip()));
            return;
        }
        frmMap *map = openMap(w);
        QVERIFY(map);
        if (output == u"map tooltip") {
            const QPoint at = map->map()->pointOf(8);
            QVERIFY(!at.isNull());
            // The pointer reaches the first window under it: the map window
            // is put beside the main window.
            map->move(w.frameGeometry().right() + 20, w.frameGeometry().top());
            QTRY_VERIFY(!map->frameGeometry().intersects(w.frameGeometry()));
            QTest::mouseMove(map->map(), at);
            QTRY_VERIFY(QToolTip::isVisible());
            QVERIFY2(showsAsWritten(QToolTip::text(), HostileName), qPrintable(QToolTip::text()));
            return;
        }
        const QString path = f.dir.filePath("hostile");
        f.files.answers = {{path, output == u"svg" ? "SVG pictures (*.svg)" : "PNG pictures (*.png)"}};
        QTest::mouseClick(map->cmdExport, Qt::LeftButton);
        QVERIFY(f.messages.shown.isEmpty());
        QFile file(path + "." + output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (output == u"svg") {
            QCOMPARE(LiveMarkup::find(QString::fromUtf8(bytes), LiveMarkup::svgTags()), QString());
            QXmlStreamReader xml(bytes);
            while (!xml.atEnd())
                xml.readNext();
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY(QSvgRenderer(bytes).isValid());
        } else {
            const QImage image = QImage::fromData(bytes, "PNG");
            QVERIFY(!image.text("Title").contains(QLatin1Char('<')));
            QVERIFY(image.text("Title").contains("x&lt;script&gt;"));
        }
    }

    // A picture export is whole or nothing on a disk that takes only its
    // first bytes: no file, one box naming it and the reason.
    void fullDiskLeavesNoPicture_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::newRow("PNG") << "PNG pictures (*.png)";
        QTest::newRow("SVG") << "SVG pictures (*.svg)";
    }
    void fullDiskLeavesNoPicture()
    {
        QFETCH(QString, filter);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        clickNode(w, "Japan");
        frmMap *map = openMap(w);
        QVERIFY(map);
        QTemporaryDir target;
        const QString path = target.filePath("japan");
        f.files.answers = {{path, filter}};
        {
            FileSizeLimit limit(200);
            if (!limit.effective())
                QSKIP("the file size limit cannot be set here");
            QTest::mouseClick(map->cmdExport, Qt::LeftButton);
        }
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY2(f.messages.shown.first().text.contains(path), qPrintable(f.messages.shown.first().text));
        QVERIFY2(f.messages.shown.first().text.contains("too large", Qt::CaseInsensitive),
                 qPrintable(f.messages.shown.first().text));
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Shapes that cannot be read cost only the map: Rank opens with its
    // list and says in the map's place why there is none, the map window
    // says the same, printing goes on; no box.
    void unreadableShapesCostOnlyTheMap_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");
        QTest::newRow("damaged outline") << "update tbl_Shape set Outline = x'4B534831FF' where Id = 1"
                                         << "tbl_Shape, row of France, Id 1, column Outline";
        QTest::newRow("member list of no Ids")
                << "insert into tbl_Shape values (9, 'members', null, null, null, null, null, 'a,b', null, null)"
                << "tbl_Shape, row Id 9, column Members";
        QTest::newRow("table without its columns") << "drop table tbl_Shape; create table tbl_Shape (Id LONG); "
                                                      "insert into tbl_Shape values (1)"
                                                   << "tbl_Shape";
        GeoRing heavy;
        for (qsizetype i = 0; i <= ShapeLimits::MaxOutlinePoints; ++i)
            heavy.append(QPointF(double(i % 360) - 179.5, double(i % 170) - 85));
        QTest::newRow("outline beyond the bounds")
                << QStringLiteral("update tbl_Shape set Outline = x'%1' where Id = 2")
                           .arg(QString::fromLatin1(ShapeBlob::encode({GeoPolygon{{heavy}}}).toHex()))
                << "tbl_Shape, row of Japan, Id 2, column Outline";
    }
    void unreadableShapesCostOnlyTheMap()
    {
        QFETCH(QString, damage);
        QFETCH(QString, said);
        MainWindowFixture f;
        f.writeTemplate(Template);
        f.execSql(QString::fromLatin1(Countries));
        f.execSql(shapesSql());
        QVERIFY(f.execSql(damage));
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        clickNode(w, "Japan");
        auto *rank = openRank(w, "Land");
        QVERIFY(rank);
        QVERIFY(rank->findChild<QTreeView *>()->model()->rowCount() >= 4);
        QVERIFY(!rank->mapView());
        QVERIFY(rank->noMap());
        QVERIFY2(rank->noMap()->text().contains(said), qPrintable(rank->noMap()->text()));
        frmMap *map = openMap(w);
        QVERIFY(map && map->notice());
        QVERIFY2(map->notice()->text().contains(said), qPrintable(map->notice()->text()));
        map->close();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTemporaryDir out;
        const QString pdf = out.filePath("japan.pdf");
        f.modal.onShow = printToPdf(pdf);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.value(0).text));
    }

    void databaseWithoutShapesSaysSo()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f, false);
        frmMap *map = openMap(w);
        QVERIFY(map);
        QVERIFY(map->notice() && map->notice()->isVisible());
        QVERIFY(!map->map());
        QVERIFY(f.reportedProcedures().isEmpty());
        // The tree still drives the window without a fault.
        clickNode(w, "Japan");
        QTRY_COMPARE(map->windowTitle(), QStringLiteral("Map - Japan"));
        // Opening it again brings the same window forward.
        QCOMPARE(openMap(w), map);
    }

    // The map opens within the screen's free area, and Esc closes it as it
    // closes the other tool windows, whichever part has the focus.
    void fitsTheScreenAndEscCloses()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        QPointer<frmMap> map = openMap(w);
        QVERIFY(map);
        const QRect area = map->screen()->availableGeometry();
        QVERIFY2(area.contains(map->frameGeometry()), "the map window reaches off the screen");
        map->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(map));
        map->map()->setFocus();
        QTest::keyClick(map->map(), Qt::Key_Escape);
        QTRY_VERIFY(!map);
        // View > Map opens it again.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(openMap(w));
    }

    // Export in the map window and Export Map in the Rank window save the
    // view (the choropleth with its legend) as the picture chosen, named by
    // the country or field, with the data's edition as its source.
    void exportSavesTheMapAsAPicture_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("filter");
        QTest::newRow("map, PNG") << "map"
                                  << "PNG pictures (*.png)";
        QTest::newRow("map, SVG") << "map"
                                  << "SVG pictures (*.svg)";
        QTest::newRow("rank, PNG") << "rank"
                                   << "PNG pictures (*.png)";
        QTest::newRow("rank, SVG") << "rank"
                                   << "SVG pictures (*.svg)";
    }
    void exportSavesTheMapAsAPicture()
    {
        QFETCH(QString, window);
        QFETCH(QString, filter);
        const bool png = filter.startsWith("PNG");
        MainWindowFixture f;
        f.writeTemplate(Template);
        f.execSql(QString::fromLatin1(Countries));
        f.execSql(shapesSql());
        f.execSql("alter table tbl_Country add column \"Data edition\" TEXT;"
                  "update tbl_Country set \"Data edition\" = 'The World Factbook, 2015 edition';");
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        clickNode(w, "Japan");

        QWidget *shown = nullptr;
        QPushButton *button = nullptr;
        QSize pictureSize;
        std::function<QPoint()> japan;
        QColor japanColour;
        QString title;
        if (window == "map") {
            frmMap *map = openMap(w);
            QVERIFY(map);
            shown = map;
            button = map->cmdExport;
            pictureSize = map->pictureSize();
            japan = [map] { return map->map()->pointOf(2); };
            japanColour = map->map()->style().highlight;
            title = "Map of Japan";
        } else {
            frmRank *rank = rankByLand(w);
            QVERIFY(rank);
            shown = rank;
            button = rank->cmdExportMap;
            pictureSize = rank->mapView()->pictureSize();
            MapCanvas *canvas = rank->mapView()->map();
            japan = [canvas] { return canvas->pointOf(2); };
            japanColour = canvas->style().classes.value(rank->mapView()->classOfId(2));
            title = "Rank by Land";
        }
        QVERIFY(button && button->isVisible());
        const QString path = f.dir.filePath("japan");
        f.files.answers = {{path, filter}};
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.files.asked.size(), 1);
        QCOMPARE(f.files.asked.first().filters, QStringList({"PNG pictures (*.png)", "SVG pictures (*.svg)"}));
        QVERIFY(f.files.asked.first().suggestedPath.contains(window == "map" ? "Map of Japan"
                                                                             : "Rank by Land map"));
        QVERIFY(f.messages.shown.isEmpty());

        QFile file(path + (png ? ".png" : ".svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QImage image;
        if (png) {
            image = QImage::fromData(bytes, "PNG");
            QCOMPARE(image.size(), PictureExport::fileSize(pictureSize));
            QCOMPARE(image.text("Title"), title);
            QCOMPARE(image.text("Source"), QStringLiteral("Source: The World Factbook, 2015 edition"));
        } else {
            QSvgRenderer renderer(bytes);
            QVERIFY(renderer.isValid());
            QCOMPARE(renderer.viewBox().size(), PictureExport::fileSize(pictureSize));
            QVERIFY(bytes.contains("<title>" + title.toUtf8() + "</title>"));
            QVERIFY(bytes.contains("Source: The World Factbook, 2015 edition"));
            image = QImage(PictureExport::fileSize(pictureSize), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            renderer.render(&painter);
        }
        // Japan in the picture has its colour on screen: in the map window's
        // view scaled to the picture's width; in the ranking's whole world,
        // towards the east.
        const QPoint onScreen = japan();
        QVERIFY(!onScreen.isNull());
        if (window == "map") {
            const double scale = double(pictureSize.width()) / shown->findChild<MapCanvas *>("picMap")->width();
            QCOMPARE(image.pixelColor((QPointF(onScreen) * scale).toPoint()), japanColour);
        } else {
            bool found = false;
            for (int x = image.width() / 2; x < image.width() && !found; x += 2)
                for (int y = 0; y < image.height() / 2 && !found; y += 2)
                    found = image.pixelColor(x, y) == japanColour;
            QVERIFY2(found, "Japan's class colour is not in the picture's north-east");
        }
    }

    // The pointer moving over the maps, while what they show changes under
    // it: the tooltips follow, and nothing is used after it is gone (run
    // under the sanitizers by make test-asan).
    void hoveringTheMapsWhileTheyChange_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("rank map, list sorted meanwhile") << "sort";
        QTest::newRow("rank map, closed with Esc under the pointer") << "close";
        QTest::newRow("rank map, data reloaded with F5") << "reload";
        QTest::newRow("map window, zoomed and moved meanwhile") << "zoom";
        QTest::newRow("map window, another country meanwhile") << "follow";
    }
    void hoveringTheMapsWhileTheyChange()
    {
        QFETCH(QString, path);
        MainWindowFixture f;
        frmMain &w = startShown(f);
        clickNode(w, "Japan");
        QPointer<QWidget> window;
        QPointer<MapCanvas> canvas;
        if (path == "zoom" || path == "follow") {
            frmMap *map = openMap(w);
            QVERIFY(map);
            window = map;
            canvas = map->map();
        } else {
            frmRank *rank = rankByLand(w);
            QVERIFY(rank);
            window = rank;
            canvas = rank->mapView()->map();
        }
        QStringList tips;
        const auto sweep = [&](int step) {
            for (int y = 4; canvas && y < canvas->height(); y += step)
                for (int x = 4; canvas && x < canvas->width(); x += step) {
                    QTest::mouseMove(canvas, QPoint(x, y));
                    if (QToolTip::isVisible())
                        tips.append(QToolTip::text());
                }
        };
        sweep(12);
        if (path == "sort") {
            auto *rank = static_cast<frmRank *>(window.data());
            rank->view()->sortByColumn(1, Qt::DescendingOrder);
            QTest::keyClick(rank->view(), Qt::Key_End);
        } else if (path == "close") {
            QTest::mouseMove(canvas, canvas->pointOf(2));
            QTest::keyClick(canvas, Qt::Key_Escape);
            QTRY_VERIFY(!window);
            QTest::mouseMove(w.lvwInfo->viewport(), QPoint(5, 5));
        } else if (path == "reload") {
            QTest::keyClick(&w, Qt::Key_F5);
        } else if (path == "zoom") {
            canvas->setFocus();
            QTest::keyClicks(canvas, "++");
            QTest::keyClick(canvas, Qt::Key_Left);
        } else {
            clickNode(w, "Pacific Ocean");
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sweep(25);
        // Some place had a tooltip, and it named a country of the data.
        QVERIFY(!tips.isEmpty());
        QVERIFY2(std::any_of(tips.cbegin(), tips.cend(),
                             [](const QString &tip) {
                                 return tip.contains("France") || tip.contains("Japan") || tip.contains("Spain")
                                         || tip.contains("Portugal") || tip.contains("Pacific");
                             }),
                 qPrintable(tips.join(" | ")));
        QVERIFY(f.messages.shown.isEmpty());
    }

    // The printed page shows where the country lies, beside the flag, when
    // the data have shapes; without them it prints as before. pdftotext
    // cannot see pictures: the first sheet, rendered by pdftoppm, has the
    // map's highlight in it.
    void printedPageCarriesTheLocatorMap_data()
    {
        QTest::addColumn<bool>("withShapes");
        QTest::newRow("shapes") << true;
        QTest::newRow("no shapes") << false;
    }
    void printedPageCarriesTheLocatorMap()
    {
        QFETCH(bool, withShapes);
        MainWindowFixture f;
        frmMain &w = startShown(f, withShapes);
        clickNode(w, "Japan");
        const QString pdf = f.dir.filePath("japan.pdf");
        f.modal.onShow = printToPdf(pdf);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.modal.shownNames, QStringList{"dlgPrint"});
        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(QFile::exists(pdf));

        const QImage image = firstSheet(pdf);
        QVERIFY(image.width() > 300);
        if (qEnvironmentVariableIsSet("KARTAVIA_SHOTS"))
            image.save(qEnvironmentVariable("KARTAVIA_SHOTS")
                       + (withShapes ? "/print-map.png" : "/print-nomap.png"));
        int near = 0;
        highlighted(image, &near);
        // Japan filled: a patch, not a stray pixel.
        if (withShapes)
            QVERIFY2(near > 100, qPrintable(QString::number(near)));
        else
            QCOMPARE(near, 0);
    }

    // The printed locator map shows a place across the date line whole, on
    // the map the map window shows it on: its parts on both sides of the
    // date line, across most of the map and around its middle (on a map
    // centred on 0 the far parts would lie beyond the map's edge).
    void printedLocatorKeepsAPlaceWhole_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<double>("leastShare"); // of the map's width the highlight spans
        QTest::addColumn<int>("parts");         // apart from west to east
        QTest::newRow("New Zealand with the Chatham Islands") << "New Zealand" << 0.4 << 2;
        QTest::newRow("Kiribati") << "Kiribati" << 0.6 << 3;
    }
    void printedLocatorKeepsAPlaceWhole()
    {
        QFETCH(QString, country);
        QFETCH(double, leastShare);
        QFETCH(int, parts);
        MainWindowFixture f;
        frmMain &w = startShown(f, true, true);
        QVERIFY(w.isActiveWindow());
        clickNode(w, country);
        const QString pdf = f.dir.filePath("page.pdf");
        f.modal.onShow = printToPdf(pdf);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.modal.shownNames, QStringList{"dlgPrint"});
        QVERIFY(f.messages.shown.isEmpty());
        const QImage image = firstSheet(pdf, 150);
        QVERIFY(image.width() > 300);
        if (qEnvironmentVariableIsSet("KARTAVIA_SHOTS"))
            image.save(qEnvironmentVariable("KARTAVIA_SHOTS") + "/print-" + country + ".png");
        int near = 0, seaPixels = 0;
        const QRect patch = highlighted(image, &near);
        // Only the map has the sea's colour (the rule above the footer is a
        // grey near it): its extent is the map's.
        const QRect sea = highlighted(image, &seaPixels, MapStyle::of(QPalette(QColor(Qt::white))).sea, 8);
        QVERIFY2(near > 10 && seaPixels > 1000, qPrintable(QStringLiteral("%1 %2").arg(near).arg(seaPixels)));
        QVERIFY(sea.contains(patch));
        const QString where = QStringLiteral("highlight %1..%2, map %3..%4")
                                      .arg(patch.left())
                                      .arg(patch.right())
                                      .arg(sea.left())
                                      .arg(sea.right());
        QVERIFY2(patch.width() >= sea.width() * leastShare, qPrintable(where));
        QVERIFY2(std::abs(patch.center().x() - sea.center().x()) < sea.width() / 10, qPrintable(where));
        // Each part is there: runs of columns with the highlight, apart from one another.
        const QColor highlight = MapStyle::of(QPalette(QColor(Qt::white))).highlight;
        int runs = 0;
        bool inRun = false;
        for (int x = sea.left(); x <= sea.right(); ++x) {
            int column = 0;
            highlighted(image.copy(x, sea.top(), 1, sea.height()), &column, highlight);
            runs += column > 0 && !inRun;
            inRun = column > 0;
        }
        QCOMPARE(runs, parts);
    }

    void rankByRegionRenumbersAndZooms_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("inside");
        QTest::addColumn<bool>("acrossDateLine");
        QTest::newRow("Europe") << "Europe"
                                << QStringList{"1\tFrance\t543,965 sq km", "2\tSpain\t498,980 sq km",
                                               "3\tPortugal\t91,470 sq km"}
                                << QList<int>{1, 3, 7} << false;
        QTest::newRow("one country") << "East and Southeast Asia" << QStringList{"1\tJapan\t364,485 sq km"}
                                     << QList<int>{2} << false;
        QTest::newRow("a marker only") << "Australia and Oceania" << QStringList{"1\tTokelau\t10 sq km"}
                                       << QList<int>{4} << false;
        // New Zealand, Fiji and Kiribati west of the date line, Tokelau east of it:
        // the map is centred across it, the region whole in the middle.
        QTest::newRow("across the date line")
                << "Australia and Oceania"
                << QStringList{"1\tNew Zealand\t268,838 sq km", "2\tFiji\t18,274 sq km", "3\tKiribati\t811 sq km",
                               "4\tTokelau\t10 sq km"}
                << QList<int>{4, 11, 12, 13} << true;
    }

    // The region is chosen by typing its name in the choice, as a person does.
    void rankByRegionRenumbersAndZooms()
    {
        QFETCH(QString, region);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, inside);
        QFETCH(bool, acrossDateLine);
        MainWindowFixture f;
        f.writeTemplate(Template);
        f.execSql(QString::fromLatin1(Countries));
        f.execSql(shapesSql());
        f.execSql(regionsSql());
        if (acrossDateLine) {
            QVERIFY(f.execSql(dateLineSql()));
            QVERIFY(f.execSql("insert into tbl_Region values (11, 'Australia and Oceania'), "
                              "(12, 'Australia and Oceania'), (13, 'Australia and Oceania');"));
        }
        frmMain &w = f.start();
        QVERIFY(f.showActive());
        auto *rank = openRank(w, "Land");
        QVERIFY(rank);
        QVERIFY(QTest::qWaitForWindowActive(rank));
        auto *view = rank->findChild<ChoroplethView *>();
        QVERIFY(view);
        // The whole world first, the regions in the Factbook's order after it,
        // without the World's own region.
        QCOMPARE(rank->cboRegion->currentText(), QStringLiteral("World"));
        QStringList offered;
        for (int i = 0; i < rank->cboRegion->count(); ++i)
            offered << rank->cboRegion->itemText(i);
        QCOMPARE(offered,
                 QStringList({"World", "Australia and Oceania", "East and Southeast Asia", "Europe", "Oceans"}));
        QCOMPARE(view->map()->scene().region, WorldMap::world());

        QTest::keyClicks(rank->cboRegion, region);
        QCOMPARE(rank->cboRegion->currentText(), region);

        QStringList shown;
        for (int i = 0; i < rank->model().rowCount(); ++i)
            shown << rank->model().line(i);
        QCOMPARE(shown, lines);
        QCOMPARE(rank->windowTitle(), QStringLiteral("Rank by Land in ") + region);
        // The map zooms to the region's countries and greys the rest.
        const MapScene &scene = view->map()->scene();
        QVERIFY(scene.limited);
        QCOMPARE(scene.inside, QSet<qint32>(inside.cbegin(), inside.cend()));
        QVERIFY(scene.region.width() < WorldMap::world().width() / 2);
        for (int id : inside)
            QVERIFY2(!view->map()->pointOf(id).isNull(), qPrintable(QString::number(id)));
        QVERIFY(view->map()->pointOf(region == "Europe" ? 2 : 1).isNull());
        // A class for each value, so few; then "No value".
        QCOMPARE(view->legendTexts().size(), lines.size() + 1);
        const double middle = view->map()->geometry().centralLongitude();
        QVERIFY2(acrossDateLine ? std::abs(middle) > 150 : middle == 0, qPrintable(QString::number(middle)));

        // The export names the region.
        f.files.answers = {{f.path("region.csv"), QString()}};
        QTest::mouseClick(rank->cmdExport, Qt::LeftButton);
        QCOMPARE(f.files.asked.size(), 1);
        QVERIFY(f.files.asked.first().suggestedPath.contains("Rank by Land in " + region));
        QFile saved(f.path("region.csv"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> records = saved.readAll().split('\n');
        QVERIFY2(records.value(0).contains("Rank by Land in " + region.toUtf8() + ","),
                 records.value(0).constData());
        QCOMPARE(records.size() - 3, lines.size());

        // Back to the world: every country, ranked from 1 again.
        QTest::keyClick(rank->cboRegion, Qt::Key_Home);
        QCOMPARE(rank->windowTitle(), QStringLiteral("Rank by Land"));
        QCOMPARE(rank->model().line(0), QStringLiteral("1\tFrance\t543,965 sq km"));
        QCOMPARE(rank->model().rowCount(), acrossDateLine ? 10 : 7);
        QCOMPARE(view->map()->geometry().centralLongitude(), 0.0);
        QVERIFY(!view->map()->scene().limited);
        QCOMPARE(view->map()->scene().region, WorldMap::world());
        QVERIFY(f.messages.shown.isEmpty());
    }

    void choroplethPutsCountriesInTheirClasses()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        auto *rank = openRank(w, "Land");
        QVERIFY(rank);
        auto *view = rank->findChild<ChoroplethView *>();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(rank));
        // Five values, each of its own class, smallest first; no value for
        // the World and the ocean.
        QCOMPARE(view->classes().count(), 5);
        const QList<int> expected{4, 2, 3, 0, -1, -1, 1};
        for (int id = 1; id <= 7; ++id)
            QCOMPARE(view->classOfId(id), expected[id - 1]);
        // Round numbers in words between the classes.
        QCOMPARE(view->legendTexts(),
                 QStringList({"under 10 thousand sq km", "10 thousand sq km to 100 thousand sq km",
                              "100 thousand sq km to 400 thousand sq km",
                              "400 thousand sq km to 500 thousand sq km", "500 thousand sq km and over",
                              "No value"}));
        // The colours on screen are the classes'.
        const QImage shot = view->map()->grab().toImage();
        const MapStyle &style = view->map()->style();
        QCOMPARE(style.classes.size(), 5);
        const QPoint japan = view->map()->pointOf(2);
        QVERIFY(!japan.isNull());
        QCOMPARE(shot.pixelColor(japan * shot.devicePixelRatio()), style.classes[2]);

        // The list's current country is outlined on the map: the main
        // window's country at first, then the one clicked in the list.
        QCOMPARE(view->map()->scene().selected, 1);
        QTreeView *list = rank->view();
        const int japanRow = rank->model().rowOfId(2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(rank->model().index(japanRow, 1)).center());
        QCOMPARE(view->map()->scene().selected, 2);

        // A click on a country of the map builds its page in the main window.
        const QPoint spain = view->map()->pointOf(3);
        QVERIFY(!spain.isNull());
        QTest::mouseClick(view->map(), Qt::LeftButton, {}, spain);
        QCOMPARE(pageValue(w, "Capital"), QStringLiteral("Madrid "));
    }
};

QTEST_MAIN(MapWindowTest)
#include "MapWindowTest.moc"
