#include "app/MapActions.h"

#include "app/CountryTree.h"
#include "app/Globals.h"
#include "app/ShapeCache.h"
#include "core/data/readers/DataEdition.h"
#include "core/errors/AppError.h"
#include "dialogs/frmMap.h"
#include "toolkit/PictureExport.h"
#include "toolkit/SettledCall.h"
#include "toolkit/map/MapGeometry.h"

#include <QAction>
#include <QItemSelectionModel>

MapActions::MapActions(QWidget &form, CountryTree &tree, Globals &globals, Platform &platform, ShapeCache &shapes)
    : QObject(&form), m_form(form), m_tree(tree), m_globals(globals), m_platform(platform), m_shapes(shapes),
      m_follow(new SettledCall([this] { showSelected(); }, this))
{
    mnuViewMap = new QAction(tr("&Map"), this);
    mnuViewMap->setObjectName(QStringLiteral("mnuViewMap"));
    mnuViewMap->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    connect(mnuViewMap, &QAction::triggered, this, &MapActions::openMap);

    // Every way of selecting a country passes through the tree's selection,
    // also those that quieten the tree's own signals.
    connect(m_tree.selectionModel(), &QItemSelectionModel::selectionChanged, this, &MapActions::follow);
}

QString MapActions::nameOf(qint32 id) const
{
    const QTreeWidgetItem *node = m_tree.nodeOfId(id);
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
    m_globals.trap(QStringLiteral("mnuViewMap_Click"), [this] {
        std::shared_ptr<const MapGeometry> shapes;
        QString fault;
        try {
            shapes = m_shapes.geometry();
        } catch (const AppError &error) {
            // The window opens and says why it has no map.
            fault = error.description();
        }
        m_map = new frmMap(
                shapes, [this](qint32 id) { return nameOf(id); }, &m_form, fault);
        connect(m_map, &frmMap::countryChosen, this, [this](qint32 id) { m_tree.select(id); });
        connect(m_map, &frmMap::exportRequested, this, &MapActions::exportMap);
        showSelected();
        m_map->show();
    });
}

void MapActions::follow()
{
    // The click's page is built and painted first; the map draws its new
    // view after it, once for a run of selections.
    if (m_map)
        m_follow->request();
}

void MapActions::showSelected()
{
    if (!m_map)
        return;
    // A reloaded list selects nothing: the map keeps the country it shows;
    // so does a node without an Id.
    try {
        if (const std::optional<qint32> id = m_tree.selectedId())
            m_map->showCountry(*id);
    } catch (const AppError &) {
    }
}

void MapActions::exportMap()
{
    if (!m_map || !m_map->map())
        return;
    // The picture is of the country selected now.
    m_follow->settle();
    const qint32 id = m_map->shownCountry();
    const QString name = nameOf(id);
    const QString title = name.isEmpty() ? tr("Map") : tr("Map of %1").arg(name);
    const QString source = DataEdition::sourceLine(DataEdition::read(m_globals.DatabasePath()));
    frmMap *map = m_map;
    PictureExport::save(map, m_platform, title, map->pictureSize(),
                        [map](QPainter &painter, const QSize &size) { map->paintPicture(painter, size); },
                        {title, source});
}
