#include "app/MapActions.h"

#include "app/CountryList.h"
#include "app/FileMenu.h"
#include "app/Globals.h"
#include "app/ToolMenus.h"
#include "core/data/CountryId.h"
#include "core/data/DataEdition.h"
#include "core/errors/AppError.h"
#include "core/errors/ErrorTrap.h"
#include "core/map/ShapeReader.h"
#include "core/query/FieldRanking.h"
#include "dialogs/frmMap.h"
#include "dialogs/frmRank.h"
#include "toolkit/PictureExport.h"
#include "toolkit/map/ChoroplethView.h"
#include "toolkit/map/MapGeometry.h"

#include <QAction>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QTreeWidget>

namespace {

const QString Module = QStringLiteral("frmMain");

} // namespace

MapActions::MapActions(Window window, Globals &globals, Platform &platform, ToolMenus &tools, FileMenu &files)
    : QObject(&window.form), m_window(window), m_globals(globals), m_platform(platform), m_tools(tools)
{
    mnuViewMap = tools.mnuView->addAction(tr("&Map"));
    mnuViewMap->setObjectName(QStringLiteral("mnuViewMap"));
    mnuViewMap->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    connect(mnuViewMap, &QAction::triggered, this, &MapActions::openMap);

    // Every way of selecting a country passes through the tree's selection,
    // also those that quieten the tree's own signals.
    connect(m_window.tree.selectionModel(), &QItemSelectionModel::selectionChanged, this, &MapActions::follow);
    connect(&m_tools, &ToolMenus::rankOpened, this, &MapActions::addChoropleth);
    // The printed page shows where the country lies, when the data have shapes.
    files.locatorMap = [this](qint32 id) {
        QImage picture;
        trapErrors([&] { picture = MapPainter::locator(*geometry(), id, QSize(1200, 600)); },
                   [this](const AppError &error) {
                       m_globals.ReportError(error.number(), error.description(), Module,
                                             QStringLiteral("mnuFilePrint_Click"));
                   });
        return picture;
    };
    // A ranking's map is read in the ranking's own opening of the database.
    m_tools.rankingAlongside = [this](Database &db) {
        const QString path = m_globals.DatabasePath();
        if (!loaded(path))
            keep(ShapeReader::read(db), path);
    };
}

bool MapActions::loaded(const QString &path) const
{
    const QFileInfo file(path);
    return m_geometry && path == m_loadedPath && file.lastModified() == m_loadedStamp
            && file.size() == m_loadedSize;
}

void MapActions::keep(ShapeSet shapes, const QString &path)
{
    const QFileInfo file(path);
    m_geometry = std::make_shared<const MapGeometry>(WorldMap(shapes));
    m_loadedPath = path;
    m_loadedStamp = file.lastModified();
    m_loadedSize = file.size();
}

std::shared_ptr<const MapGeometry> MapActions::geometry()
{
    const QString path = m_globals.DatabasePath();
    if (!loaded(path))
        keep(ShapeReader::read(path), path);
    return m_geometry;
}

QTreeWidgetItem *MapActions::nodeOfId(qint32 id) const
{
    QTreeWidget *tree = &m_window.tree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = tree->topLevelItem(i);
        bool ok = false;
        if (node->data(0, CountryList::TagRole).toLongLong(&ok) == id && ok)
            return node;
    }
    return nullptr;
}

QString MapActions::nameOf(qint32 id) const
{
    const QTreeWidgetItem *node = nodeOfId(id);
    return node ? node->text(0) : QString();
}

frmMap *MapActions::mapWindow() const
{
    return m_map.data();
}

void MapActions::openMap()
{
    if (m_map) {
        m_map->raise();
        m_map->activateWindow();
        return;
    }
    trapErrors(
            [this] {
                m_map = new frmMap(
                        geometry(), [this](qint32 id) { return nameOf(id); }, &m_window.form);
                connect(m_map, &frmMap::countryChosen, this, &MapActions::choose);
                connect(m_map, &frmMap::exportRequested, this, &MapActions::exportMap);
                follow();
                m_map->show();
            },
            [this](const AppError &error) {
                m_globals.ReportError(error.number(), error.description(), Module,
                                      QStringLiteral("mnuViewMap_Click"));
            });
}

void MapActions::follow()
{
    if (!m_map)
        return;
    const QList<QTreeWidgetItem *> selected = m_window.tree.selectedItems();
    // A reloaded list selects nothing: the map keeps the country it shows.
    if (selected.isEmpty())
        return;
    bool ok = false;
    const qint64 id = selected.first()->data(0, CountryList::TagRole).toLongLong(&ok);
    if (ok)
        m_map->showCountry(qint32(id));
}

void MapActions::choose(qint32 id)
{
    if (QTreeWidgetItem *node = nodeOfId(id))
        m_tools.showCountry(node);
}

void MapActions::addChoropleth(frmRank *window)
{
    trapErrors(
            [this, window] {
                window->showMap(geometry());
                connect(window, &frmRank::mapExportRequested, this, [this, window] { exportChoropleth(window); });
            },
            [this](const AppError &error) {
                m_globals.ReportError(error.number(), error.description(), Module,
                                      QStringLiteral("mnuViewRank_Click"));
            });
}

void MapActions::exportMap()
{
    if (!m_map || !m_map->map())
        return;
    const qint32 id = m_map->shownCountry();
    const QString name = nameOf(id);
    const QString title = name.isEmpty() ? tr("Map") : tr("Map of %1").arg(name);
    const QString source = DataEdition::sourceLine(DataEdition::read(m_globals.DatabasePath(), id));
    frmMap *map = m_map;
    PictureExport::save(map, m_platform, title, map->pictureSize(),
                        [map](QPainter &painter, const QSize &size) { map->paintPicture(painter, size); },
                        {title, source});
}

void MapActions::exportChoropleth(frmRank *window)
{
    const ChoroplethView *view = window->mapView();
    if (!view)
        return;
    const QList<RankedCountry> &countries = window->ranking().countries();
    // Any listed country's row names the data's edition.
    const qint32 anyId = countries.isEmpty() ? 0 : qint32(countries.first().id.toLongLong());
    const QString source = DataEdition::sourceLine(DataEdition::read(m_globals.DatabasePath(), anyId));
    const QString title = window->windowTitle();
    PictureExport::save(window, m_platform, tr("%1 map").arg(title), view->pictureSize(),
                        [view](QPainter &painter, const QSize &size) { view->paintPicture(painter, size); },
                        {title, source});
}
