/*
 * Serves Edit > Find, and the name lookups Compare uses, from one CountryFinder built over the
 * tree's top-level nodes. Any change in the tree's model marks the finder stale. The next finder()
 * call rebuilds it from the database's long names, local names, sovereign Ids and regions. m_names
 * keeps the shown names in node order. Positions the finder returns are indexes of top-level
 * nodes, so they match the tree only until it changes again.
 */
#include "app/FindFeature.h"

#include "app/CountryList.h"
#include "app/CountryTree.h"
#include "app/Globals.h"
#include "core/data/readers/RegionReader.h"
#include "dialogs/frmFind.h"
#include "platform/Platform.h"

#include <QAction>

FindFeature::FindFeature(QWidget &form, CountryTree &tree, Globals &globals, Platform &platform)
    : QObject(&form), m_form(form), m_tree(tree), m_globals(globals), m_platform(platform)
{
    mnuEditFind = new QAction(tr("&Find..."), this);
    mnuEditFind->setObjectName(QStringLiteral("mnuEditFind"));
    mnuEditFind->setShortcut(QKeySequence::Find);
    connect(mnuEditFind, &QAction::triggered, this, &FindFeature::find);

    // Any change of the tree makes the prepared names stale.
    QAbstractItemModel *nodes = m_tree.model();
    connect(nodes, &QAbstractItemModel::modelReset, this, [this] { m_finderStale = true; });
    connect(nodes, &QAbstractItemModel::layoutChanged, this, [this] { m_finderStale = true; });
    connect(nodes, &QAbstractItemModel::rowsInserted, this, [this] { m_finderStale = true; });
    connect(nodes, &QAbstractItemModel::rowsRemoved, this, [this] { m_finderStale = true; });
    connect(nodes, &QAbstractItemModel::dataChanged, this, [this] { m_finderStale = true; });
}

const CountryFinder &FindFeature::finder()
{
    // m_finderStale starts true, so the first call always builds; later calls reuse the finder
    // until a model signal marks it stale.
    if (!m_finderStale)
        return m_finder;
    const QHash<QString, QString> longNames = readLongNames(m_globals.DatabasePath());
    const QHash<QString, QList<LocalNameEntry>> localNames = readAllLocalNames(m_globals.DatabasePath());
    const QSet<QString> sovereign = readSovereignIds(m_globals.DatabasePath());
    const QHash<qint32, QString> regions = RegionReader::byId(m_globals.DatabasePath());
    QList<CountryFinder::Names> names;
    QStringList regionOfNode;
    m_names.clear();
    // Only top-level nodes are read; their order is the position that pick and named map back to a
    // node.
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *node = m_tree.topLevelItem(i);
        const QString id = node->data(0, CountryTree::TagRole).toString();
        m_names.append(node->text(0));
        // With own name "X" and long name "Y", other becomes "X; Y"; without an own name it is the
        // long name alone, empty when the database has none.
        QString other = longNames.value(id);
        // Under a name in the reader's language, the database's own still finds it.
        const QString own = node->data(0, CountryList::OwnNameRole).toString();
        if (!own.isEmpty())
            other = own + QStringLiteral("; ") + other;
        names.append({node->text(0), other, sovereign.contains(id), localNames.value(id)});
        // The tag is read as a number here but as a string above; a tag that is no number turns
        // into Id 0.
        regionOfNode.append(regions.value(qint32(node->data(0, CountryTree::TagRole).toLongLong())));
    }
    m_finder = CountryFinder(names, regionOfNode);
    // Cleared only after the build ends; if a reader throws, the finder stays stale and the next
    // call tries again.
    m_finderStale = false;
    return m_finder;
}

QTreeWidgetItem *FindFeature::pick(const QString &title)
{
    const CountryFinder &countries = finder();
    const std::optional<qsizetype> picked = frmFind::pick(&m_form, m_platform.modal, title, countries, m_names);
    // The index the dialog returns is a position in m_names, which is also the node's top-level
    // row.
    return picked ? m_tree.topLevelItem(int(*picked)) : nullptr;
}

QList<QTreeWidgetItem *> FindFeature::named(const QString &typed)
{
    const CountryFinder &countries = finder();
    QList<qsizetype> positions;
    // Order of the tests: an exact country name first, then a region's countries, then the best
    // match of a free search.
    if (const std::optional<qsizetype> one = countries.named(typed))
        positions = {*one};
    else
        positions = countries.inRegion(typed);
    // mid(0, 1) keeps at most the first match; no match leaves the list empty, so no nodes are
    // returned.
    if (positions.isEmpty())
        positions = countries.find(typed).mid(0, 1);
    QList<QTreeWidgetItem *> nodes;
    for (qsizetype position : positions)
        nodes.append(m_tree.topLevelItem(int(position)));
    return nodes;
}

void FindFeature::find()
{
    // The database errors that pick throws go to the error box under this procedure's name; a
    // cancelled pick selects nothing.
    m_globals.trap(QStringLiteral("mnuEditFind_Click"), [this] {
        if (QTreeWidgetItem *node = pick(tr("Find")))
            m_tree.select(node);
    });
}
