#include "app/MapActions.h"

#include "app/CountryList.h"
#include "app/Globals.h"
#include "app/ToolMenus.h"
#include "app/frmMain.h"
#include "core/AppError.h"
#include "core/CountryId.h"
#include "core/Database.h"
#include "core/ErrorTrap.h"
#include "core/ShapeReader.h"
#include "dialogs/ChoroplethView.h"
#include "dialogs/frmMap.h"
#include "dialogs/RankModel.h"
#include "dialogs/frmRank.h"

#include <QAction>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeWidget>

namespace {

const QString Module = QStringLiteral("frmMain");

} // namespace

MapActions::MapActions(frmMain &window, Globals &globals, ToolMenus &tools)
    : QObject(&window), m_window(window), m_globals(globals), m_tools(tools)
{
    mnuViewMap = tools.mnuView->addAction(QStringLiteral("&Map"));
    mnuViewMap->setObjectName(QStringLiteral("mnuViewMap"));
    mnuViewMap->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    connect(mnuViewMap, &QAction::triggered, this, &MapActions::openMap);

    // Every way of selecting a country passes through the tree's selection,
    // also those that quieten the tree's own signals.
    connect(m_window.tvwCountry->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MapActions::follow);
    connect(&m_tools, &ToolMenus::rankOpened, this, &MapActions::addChoropleth);
}

std::shared_ptr<const MapGeometry> MapActions::geometry()
{
    const QString path = m_globals.DatabasePath();
    const QFileInfo file(path);
    if (m_geometry && path == m_loadedPath && file.lastModified() == m_loadedStamp && file.size() == m_loadedSize)
        return m_geometry;
    Database db = Database::open(path);
    ShapeSet shapes = ShapeReader::read(db);
    db.close();
    m_geometry = std::make_shared<const MapGeometry>(WorldMap(shapes));
    m_loadedPath = path;
    m_loadedStamp = file.lastModified();
    m_loadedSize = file.size();
    return m_geometry;
}

QTreeWidgetItem *MapActions::nodeOfId(qint32 id) const
{
    QTreeWidget *tree = m_window.tvwCountry;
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
                m_map = new frmMap(geometry(), [this](qint32 id) { return nameOf(id); }, &m_window);
                connect(m_map, &frmMap::countryChosen, this, &MapActions::choose);
                follow();
                m_map->show();
            },
            [this](const AppError &error) {
                m_globals.ReportError(error.number(), error.description(), Module, QStringLiteral("mnuViewMap_Click"));
            });
}

void MapActions::follow()
{
    if (!m_map)
        return;
    const QList<QTreeWidgetItem *> selected = m_window.tvwCountry->selectedItems();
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
                const std::shared_ptr<const MapGeometry> shapes = geometry();
                // Without shapes the Rank window stays a list.
                if (!shapes->available())
                    return;
                auto *view = new ChoroplethView(shapes, window->model().ranking(), window);
                connect(view, &ChoroplethView::countryChosen, window, &frmRank::countryChosen);
                // The list's current country is outlined on the map.
                const auto outline = [window, view](const QModelIndex &current) {
                    view->map()->setSelected(
                            current.isValid() ? qint32(window->model().country(current.row()).id.toLongLong()) : 0);
                };
                connect(window->view()->selectionModel(), &QItemSelectionModel::currentChanged, view, outline);
                outline(window->view()->currentIndex());
                window->setMapView(view);
            },
            [this](const AppError &error) {
                m_globals.ReportError(error.number(), error.description(), Module, QStringLiteral("mnuViewRank_Click"));
            });
}
