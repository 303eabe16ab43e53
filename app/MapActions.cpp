#include "app/MapActions.h"

#include "app/CountryList.h"
#include "app/Globals.h"
#include "app/ToolMenus.h"
#include "core/AppError.h"
#include "core/CountryId.h"
#include "core/ErrorTrap.h"
#include "core/ShapeReader.h"
#include "toolkit/MapGeometry.h"
#include "dialogs/frmMap.h"
#include "dialogs/frmRank.h"

#include <QAction>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QTreeWidget>

namespace {

const QString Module = QStringLiteral("frmMain");

} // namespace

MapActions::MapActions(Window window, Globals &globals, ToolMenus &tools)
    : QObject(&window.form), m_window(window), m_globals(globals), m_tools(tools)
{
    mnuViewMap = tools.mnuView->addAction(QStringLiteral("&Map"));
    mnuViewMap->setObjectName(QStringLiteral("mnuViewMap"));
    mnuViewMap->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    connect(mnuViewMap, &QAction::triggered, this, &MapActions::openMap);

    // Every way of selecting a country passes through the tree's selection,
    // also those that quieten the tree's own signals.
    connect(m_window.tree.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MapActions::follow);
    connect(&m_tools, &ToolMenus::rankOpened, this, &MapActions::addChoropleth);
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
    return m_geometry && path == m_loadedPath && file.lastModified() == m_loadedStamp && file.size() == m_loadedSize;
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
                m_map = new frmMap(geometry(), [this](qint32 id) { return nameOf(id); }, &m_window.form);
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
    trapErrors([this, window] { window->showMap(geometry()); },
               [this](const AppError &error) {
                   m_globals.ReportError(error.number(), error.description(), Module,
                                         QStringLiteral("mnuViewRank_Click"));
               });
}
