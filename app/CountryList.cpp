/*
 * Reads the country list and any names in the reader's language, then rebuilds the tree under
 * trap. When those names are active, entries are renamed and re-sorted first, and each node also
 * keeps the database's own name.
 */
#include "app/CountryList.h"

#include "app/Globals.h"
#include "core/data/readers/CountryListReader.h"
#include "toolkit/ShownText.h"
#include "toolkit/TreeItemBatch.h"

#include <QTreeWidget>

#include <memory>

CountryList::CountryList(Globals &globals, QTreeWidget &tree, QIcon nodeIcon)
    : m_globals(globals), m_tree(tree), m_nodeIcon(std::move(nodeIcon))
{
}

void CountryList::LoadCountries()
{
    const QString procedure = QStringLiteral("LoadCountries");
    CountryNaming &naming = m_globals.Naming();
    CountryListRead read = readCountryList(m_globals.DatabasePath(), naming.languages());
    if (read.readerNames)
        naming.setNames(std::move(*read.readerNames));
    // The nodes of the rows read before a failure are in the tree while its
    // box is up.
    const bool filled = m_globals.trap(procedure, [&] {
        if (!read.opened)
            return;
        // The database's own names stay findable under the reader's.
        QHash<QString, QString> ownNames;
        if (naming.active()) {
            for (const CountryEntry &entry : std::as_const(read.entries))
                ownNames.insert(entry.id.toString(), entry.name);
            naming.apply(read.entries);
        }
        m_tree.clear();
        TreeItemBatch nodes(m_tree);
        for (const CountryEntry &entry : std::as_const(read.entries)) {
            QTreeWidgetItem *node =
                    nodes.add(std::make_unique<QTreeWidgetItem>(QStringList{ShownText::bounded(entry.name)}));
            node->setIcon(0, m_nodeIcon);
            node->setData(0, TagRole, entry.id);
            if (!ownNames.isEmpty())
                node->setData(0, OwnNameRole, ownNames.value(entry.id.toString()));
        }
    });
    // The read's own error is reported after the nodes are in, and only when trap returned true.
    if (filled && read.error)
        m_globals.ReportError(*read.error, MainFormName, procedure);
}
