#include "app/CountryList.h"
#include "core/map/ShapeBlob.h"
#include "core/map/ShapeReader.h"
#include "dialogs/RankModel.h"
#include "dialogs/frmMap.h"
#include "dialogs/frmRank.h"
#include "support/MainWindowFixture.h"
#include "toolkit/PictureExport.h"
#include "toolkit/map/ChoroplethView.h"

#include <QAction>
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
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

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

QString pageValue(frmMain &w, const QString &field)
{
    const QTreeWidgetItem *row = w.lvwInfo->findItems(field, Qt::MatchExactly).value(0);
    return row ? row->text(1) : QString();
}

} // namespace

class MapWindowTest : public QObject
{
    Q_OBJECT

private:
    static frmMain &startShown(MainWindowFixture &f, bool withShapes = true)
    {
        f.writeTemplate(Template);
        f.execSql(QString::fromLatin1(Countries));
        if (withShapes)
            f.execSql(shapesSql());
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
        QCOMPARE(map->shownCountry(), 2);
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
        QCOMPARE(map->map()->scene().region, WorldMap::world());
        QVERIFY(!map->inset()->isVisible());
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
        QCOMPARE(map->shownCountry(), id);
    }

    void smallPlaceIsACircleThatCanBeClicked()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        frmMap *map = openMap(w);
        QVERIFY(map);
        clickNode(w, "Pacific Ocean");
        const QPoint tokelau = map->map()->pointOf(4);
        QVERIFY(!tokelau.isNull());
        // A pixel off the centre still hits it.
        QTest::mouseClick(map->map(), Qt::LeftButton, {}, tokelau + QPoint(2, 1));
        QCOMPARE(pageValue(w, "Capital"), QStringLiteral("none "));
        QCOMPARE(map->shownCountry(), 4);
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
        QCOMPARE(map->windowTitle(), QStringLiteral("Map - Japan"));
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
            const QTreeWidgetItem *land = w.lvwInfo->findItems("Land", Qt::MatchExactly).value(0);
            QVERIFY(land);
            QTest::mouseClick(w.lvwInfo->viewport(), Qt::LeftButton, {},
                              w.lvwInfo->visualItemRect(land).center());
            QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
            auto *rank = w.findChild<frmRank *>("frmRank");
            QVERIFY(rank && rank->mapView());
            QVERIFY(QTest::qWaitForWindowExposed(rank));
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
        f.modal.onShow = [&](QWidget &box) {
            auto *dialog = qobject_cast<QPrintDialog *>(&box);
            QVERIFY(dialog);
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->done(QDialog::Accepted);
        };
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.modal.shownNames, QStringList{"dlgPrint"});
        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(QFile::exists(pdf));

        QProcess render;
        const QString sheet = f.dir.filePath("sheet");
        render.start("pdftoppm", {"-r", "60", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, sheet});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitCode(), 0);
        const QImage image(sheet + ".png");
        QVERIFY(image.width() > 300);
        if (qEnvironmentVariableIsSet("KARTAVIA_SHOTS"))
            image.save(qEnvironmentVariable("KARTAVIA_SHOTS")
                       + (withShapes ? "/print-map.png" : "/print-nomap.png"));
        const QColor highlight = MapStyle::of(QPalette(QColor(Qt::white))).highlight;
        int near = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green())
                            + std::abs(c.blue() - highlight.blue())
                    < 40)
                    ++near;
            }
        // Japan filled: a patch, not a stray pixel.
        if (withShapes)
            QVERIFY2(near > 100, qPrintable(QString::number(near)));
        else
            QCOMPARE(near, 0);
    }

    void choroplethPutsCountriesInTheirClasses()
    {
        MainWindowFixture f;
        frmMain &w = startShown(f);
        const QTreeWidgetItem *land = w.lvwInfo->findItems("Land", Qt::MatchExactly).value(0);
        QVERIFY(land);
        QTest::mouseClick(w.lvwInfo->viewport(), Qt::LeftButton, {}, w.lvwInfo->visualItemRect(land).center());
        QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
        auto *rank = w.findChild<frmRank *>("frmRank");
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
