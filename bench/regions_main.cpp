#include "Figures.h"
#include "FirstPaint.h"
#include "Timing.h"
#include "app/CountryList.h"
#include "core/data/DaoType.h"
#include "core/data/engine/Database.h"
#include "core/map/RankingReader.h"
#include "core/query/FieldRanking.h"
#include "core/query/PageComparison.h"
#include "core/template/clsFieldCol.h"
#include "core/template/clsItemCol.h"
#include "dialogs/frmCompare.h"
#include "dialogs/frmRank.h"
#include "support/MainWindowFixture.h"
#include "toolkit/ImageList.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"
#include "toolkit/map/MapGeometry.h"

#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>

#include <cstdio>
#include <vector>

// Compare of many countries and Rank by region on the real data, each
// beside a baseline of bare Qt doing the nearest plain work in the same run.
namespace {

// The eight largest economies, by the names the 2015 and final editions give them.
const QStringList Eight{"United States",  "China",  "Japan", "Germany",
                        "United Kingdom", "France", "India", "Brazil"};

// A plain tree of the same texts, filled anew and painted: what showing
// that many cells costs any list.
double plainListMs(const QTreeWidget &shown)
{
    QList<QStringList> rows;
    for (int r = 0; r < shown.topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < shown.columnCount(); ++c)
            cells << shown.topLevelItem(r)->text(c);
        rows << cells;
    }
    QTreeWidget plain;
    plain.resize(shown.window()->size());
    plain.setColumnCount(shown.columnCount());
    showAndPaint(plain);
    return medianMs(15, [&] {
        plain.clear();
        QList<QTreeWidgetItem *> items;
        for (const QStringList &cells : rows)
            items << new QTreeWidgetItem(cells);
        plain.addTopLevelItems(items);
        plain.repaint();
    });
}

void compareFigures(frmMain &w, const QString &folder)
{
    QList<frmCompare::Country> countries;
    for (const QString &name : Eight)
        if (QTreeWidgetItem *node = w.tvwCountry->findItems(name, Qt::MatchExactly).value(0))
            countries.append({name, node->data(0, CountryList::TagRole).toInt()});
    int economy = 0;
    QStringList captions;
    const int tabCount = w.TabStrip1->count();
    for (int tab = 1; tab < tabCount; ++tab) {
        captions << w.TabStrip1->caption(tab);
        if (captions.last() == QStringLiteral("Economy"))
            economy = tab;
    }
    if (countries.size() != Eight.size() || economy == 0) {
        std::printf("compare: the eight countries or the Economy tab are missing in %s\n", qPrintable(folder));
        return;
    }
    const PageSource source{folder, folder + QStringLiteral("/kartavia.mdb")};
    auto rowsOfTab = [&](int tab, const QList<qint32> &ids) -> std::optional<QList<ComparedRow>> {
        return readComparison(source, ids, tab, tabCount, w.tabs()).rows();
    };
    auto none = [](const QString &) { return QList<frmCompare::Country>(); };
    ImageList images;

    // Opening the window on the Economy tab, as Compare With does.
    const double open = medianMs(7, [&] {
        frmCompare compare(countries, captions, economy, rowsOfTab, none, images);
        showAndPaint(compare);
    });
    // The Economy tab chosen in an open window, from the first tab.
    frmCompare compare(countries, captions, 1, rowsOfTab, none, images);
    showAndPaint(compare);
    std::vector<double> samples;
    for (int run = 0; run < 15; ++run) {
        compare.tabCompare->setCurrentIndex(0);
        compare.repaint();
        QElapsedTimer clock;
        clock.start();
        compare.tabCompare->setCurrentIndex(economy - 1);
        compare.repaint();
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    const double switched = percentile(samples, 0.5);
    const double plain = plainListMs(*compare.lvwCompare);
    printFigure("compare of 8 open on Economy", open, plain, "baseline: plain list; goal < 40 ms");
    printFigure("compare of 8, Economy tab chosen", switched, plain, "goal < 40 ms");
}

void rankFigures(frmMain &w, const QString &folder)
{
    // The first numeric field of the Economy tab, ranked as Rank by This Field does.
    std::shared_ptr<clsFieldEl> field;
    const qint32 first = w.tvwCountry->topLevelItem(0)->data(0, CountryList::TagRole).toInt();
    Database db = Database::open(folder + QStringLiteral("/kartavia.mdb"));
    for (qint16 tab = 1; tab <= w.tabs().Count() && !field; ++tab) {
        if (w.TabStrip1->caption(tab) != QStringLiteral("Economy"))
            continue;
        const clsFieldCol &fields = *w.tabs().Item(tab)->Fields();
        for (qint16 i = 1; i <= fields.Count() && !field; ++i)
            if (fields.Item(i)->Fields()->Count() == 0
                && DaoType::isNumber(FieldRanking::columnType(db, fields.Item(i)->Name, first)))
                field = fields.Item(i);
    }
    db.close();
    if (!field) {
        std::printf("rank: no numeric field on the Economy tab in %s\n", qPrintable(folder));
        return;
    }
    RankingRead read = readRanking(folder + QStringLiteral("/kartavia.mdb"), *field, true);
    if (!read.shapes || read.regions.isEmpty()) {
        std::printf("rank: the data in %s have no shapes or regions (run make run again)\n", qPrintable(folder));
        return;
    }
    const FieldRanking world = read.ranking;
    frmRank rank(field->Name, world, QVariant(first));
    rank.setRegions(read.regions);
    rank.showMap(std::make_shared<const MapGeometry>(WorldMap(*read.shapes)));
    showAndPaint(rank);
    QComboBox *regions = rank.cboRegion;
    int next = 0;
    // Every region in turn, World included, each shown and painted.
    const double switched = medianMs(3 * regions->count(), [&] {
        next = (next + 1) % regions->count();
        regions->setCurrentIndex(next);
        rank.repaint();
    });
    const double repaint = medianMs(3 * regions->count(), [&] { rank.repaint(); });
    printFigure("rank: region chosen (list and map)", switched, repaint, "baseline: its repaint; goal < 30 ms");
    // The first choice of a region across the date line makes its map centred
    // there (kept for later choices): in a window of its own each time.
    std::vector<double> firsts;
    for (int run = 0; run < 3; ++run) {
        frmRank fresh(field->Name, world, QVariant(first));
        fresh.setRegions(read.regions);
        fresh.showMap(std::make_shared<const MapGeometry>(WorldMap(*read.shapes)));
        showAndPaint(fresh);
        const int oceania = fresh.cboRegion->findText(QStringLiteral("Australia and Oceania"));
        QElapsedTimer clock;
        clock.start();
        fresh.cboRegion->setCurrentIndex(oceania);
        fresh.repaint();
        firsts.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    printFigure("rank: Oceania chosen first (map centred anew)", percentile(firsts, 0.5), repaint,
                "once per window; goal < 30 ms");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::printf("regions: no data folder given\n");
        return 0;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    FakePlatform platform(folder);
    frmMain w(platform.platform);
    w.Form_Load();
    if (!showAndPaint(w) || w.tvwCountry->topLevelItemCount() == 0) {
        std::printf("regions: no countries in %s (run make run first)\n", qPrintable(folder));
        return 0;
    }
    compareFigures(w, folder);
    rankFigures(w, folder);
    return 0;
}
