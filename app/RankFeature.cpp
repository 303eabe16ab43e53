/*
 * Offers ranking by the selected page row's field. rank reads the ranking, its regions and, when
 * the cache is not fresh, the map shapes in one pass, stores those shapes or their fault in the
 * shared ShapeCache, and opens a Rank window parented to the main form. That window's signals are
 * wired back here: choosing a country selects it in the tree, and export requests save the table
 * as CSV or the map as a picture. The menu entry is greyed only while a watched menu is open.
 */
#include "app/RankFeature.h"

#include "app/CountryPage.h"
#include "app/CountryTree.h"
#include "app/Globals.h"
#include "app/ShapeCache.h"
#include "core/data/CountryId.h"
#include "core/data/DaoType.h"
#include "core/data/readers/DataEdition.h"
#include "core/errors/AppError.h"
#include "core/export/TableExport.h"
#include "core/map/RankingReader.h"
#include "core/template/RowField.h"
#include "core/template/clsFieldCol.h"
#include "core/template/clsItemCol.h"
#include "dialogs/frmRank.h"
#include "toolkit/FileExport.h"
#include "toolkit/PictureExport.h"
#include "toolkit/TabStrip.h"
#include "toolkit/map/ChoroplethView.h"
#include "toolkit/map/MapGeometry.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

RankFeature::RankFeature(Window window, Globals &globals, Platform &platform, ShapeCache &shapes)
    : QObject(&window.form), m_window(window), m_globals(globals), m_platform(platform), m_shapes(shapes)
{
    mnuViewRank = new QAction(tr("&Rank by This Field"), this);
    mnuViewRank->setObjectName(QStringLiteral("mnuViewRank"));
    mnuViewRank->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(mnuViewRank, &QAction::triggered, this, &RankFeature::rank);
}

void RankFeature::watch(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this] { mnuViewRank->setEnabled(rankableField() != nullptr); });
    // A disabled action also ignores its shortcut, so the entry is enabled again as soon as the
    // menu closes.
    connect(menu, &QMenu::aboutToHide, this, [this] { mnuViewRank->setEnabled(true); });
}

std::shared_ptr<clsFieldEl> RankFeature::rankableField() const
{
    const TabStrip &tabs = m_window.tabStrip;
    const int tab = tabs.selectedIndex();
    const QTreeWidget &list = m_window.list;
    const QList<QTreeWidgetItem *> rows = list.selectedItems();
    // The picture tab shows no rows.
    if (!m_window.tree.selectedNode() || rows.isEmpty() || tab < 1 || tab >= tabs.count()
        || tab > m_window.tabs.Count())
        return nullptr;
    // Tabs count from 1, and the strip's last tab (the picture) is excluded by tab < count; the
    // selected row's position in the list picks the field within that tab's fields.
    const auto field = fieldOfRow(*m_window.tabs.Item(tab)->Fields(), list.indexOfTopLevelItem(rows.first()));
    // The type as the page read it: a row whose value could not be read has none.
    const QVariant type = rows.first()->data(0, CountryPage::TypeRole);
    if (!field || !type.isValid())
        return nullptr;
    // Only a row whose stored type DaoType counts as a number is ranked; any other row gives null
    // and leaves the entry greyed.
    return DaoType::isNumber(type.toInt()) ? field : nullptr;
}

void RankFeature::rank()
{
    m_globals.trap(QStringLiteral("mnuViewRank_Click"), [this] {
        const auto field = rankableField();
        if (!field)
            return;
        // The map's shapes come in the ranking's own opening of the database.
        RankingRead read =
                readRanking(m_globals.DatabasePath(), *field, !m_shapes.fresh(), m_globals.Naming().shownNames());
        // A fault reading the shapes is cached too, so addMap reports it from the cache without
        // reading the database again.
        if (read.shapes)
            m_shapes.keep(*read.shapes);
        else if (read.mapFault)
            m_shapes.keepFault(*read.mapFault);
        // With no country selected, the window is given Id 0 as its current country.
        const qint32 currentId = m_window.tree.selectedId().value_or(0);
        auto *window = new frmRank(field->Name, std::move(read.ranking), QVariant(currentId), &m_window.form);
        window->setRegions(read.regions);
        connect(window, &frmRank::exportRequested, this,
                [this, window, name = field->Name] { exportRanking(window, name); });
        connect(window, &frmRank::countryChosen, this, [this](const QVariant &id) {
            try {
                // The main window is brought forward only when select reports that it found the
                // country.
                if (m_window.tree.select(countryIdFromTag(id)))
                    m_window.form.activateWindow();
            } catch (const AppError &) {
                // A listed country without an Id has no node to select.
            }
        });
        addMap(window);
        window->show();
    });
}

void RankFeature::addMap(frmRank *window)
{
    // The ranking stands without its map; the map's place says why it is missing.
    try {
        // geometry() throws a read or cached fault; the map export is then never connected, so it
        // can be asked for only when a map is shown.
        window->showMap(m_shapes.geometry());
        connect(window, &frmRank::mapExportRequested, this, [this, window] { exportMap(window); });
    } catch (const AppError &error) {
        window->showNoMap(error.description());
    }
}

void RankFeature::exportRanking(frmRank *window, const QString &fieldName)
{
    const QString edition = DataEdition::read(m_globals.DatabasePath());
    // The edition is read before the dialog; the callback builds the CSV from the window's current
    // ranking and chosen region.
    FileExport(window, m_platform).save(tr("Export Ranking"), window->title(), {FileExport::Csv}, [&](int) {
        return TableExport::rankingCsv(fieldName, edition, window->ranking(), window->region());
    });
}

void RankFeature::exportMap(frmRank *window)
{
    // A window that shows no map has no view, so an export request for it does nothing.
    const ChoroplethView *view = window->mapView();
    if (!view)
        return;
    // The window's title names the picture and, together with the database's source line, is
    // handed to the picture export.
    const QString source = DataEdition::sourceLine(DataEdition::read(m_globals.DatabasePath()));
    const QString title = window->title();
    PictureExport::save(window, m_platform, tr("%1 map").arg(title), view->pictureSize(),
                        [view](QPainter &painter, const QSize &size) { view->paintPicture(painter, size); },
                        {title, source});
}
