#include "app/FindFeature.h"

#include "app/CountryList.h"
#include "app/CountryTree.h"
#include "app/Globals.h"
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
    if (!m_finderStale)
        return m_finder;
    const QHash<QString, QString> longNames = readLongNames(m_globals.DatabasePath());
    const QHash<QString, QList<LocalNameEntry>> localNames = readAllLocalNames(m_globals.DatabasePath());
    const QSet<QString> sovereign = readSovereignIds(m_globals.DatabasePath());
    QList<CountryFinder::Names> names;
    m_names.clear();
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *node = m_tree.topLevelItem(i);
        const QString id = node->data(0, CountryTree::TagRole).toString();
        m_names.append(node->text(0));
        QString other = longNames.value(id);
        // Under a name in the reader's language, the database's own still finds it.
        const QString own = node->data(0, CountryList::OwnNameRole).toString();
        if (!own.isEmpty())
            other = own + QStringLiteral("; ") + other;
        names.append({node->text(0), other, sovereign.contains(id), localNames.value(id)});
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
        if (QTreeWidgetItem *node = pick(tr("Find")))
            m_tree.select(node);
    });
}
