#include "app/FindFeature.h"

#include "app/CountryTree.h"
#include "app/Globals.h"
#include "dialogs/frmFind.h"
#include "platform/Platform.h"

#include <QAction>

FindFeature::FindFeature(QWidget &form, CountryTree &tree, Globals &globals, Platform &platform)
    : QObject(&form), m_form(form), m_tree(tree), m_globals(globals), m_platform(platform)
{
    mnuEditFind = new QAction(QStringLiteral("&Find..."), this);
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
    if (!m_finderStale)
        return m_finder;
    const QHash<QString, QString> longNames = readLongNames(m_globals.DatabasePath());
    const QSet<QString> sovereign = readSovereignIds(m_globals.DatabasePath());
    QList<CountryFinder::Names> names;
    m_names.clear();
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *node = m_tree.topLevelItem(i);
        m_names.append(node->text(0));
        const QString id = node->data(0, CountryTree::TagRole).toString();
        names.append({node->text(0), longNames.value(id), sovereign.contains(id)});
    }
    m_finder = CountryFinder(names);
    m_finderStale = false;
    return m_finder;
}

QTreeWidgetItem *FindFeature::pick(const QString &title)
{
    const CountryFinder &countries = finder();
    const std::optional<qsizetype> picked = frmFind::pick(&m_form, m_platform.modal, title, countries, m_names);
    return picked ? m_tree.topLevelItem(int(*picked)) : nullptr;
}

void FindFeature::find()
{
    m_globals.trap(QStringLiteral("mnuEditFind_Click"), [this] {
        if (QTreeWidgetItem *node = pick(QStringLiteral("Find")))
            m_tree.select(node);
    });
}
