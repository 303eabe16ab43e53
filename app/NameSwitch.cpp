/*
 * Keeps the View menu's English-names entry in step with the country naming. The entry is offered
 * only after a list load finds names in the reader's language. Toggling it flips the naming, asks
 * for the list to be loaded again, finds the same country again by its tag among the top-level
 * items, and asks for a new caption.
 */
#include "app/NameSwitch.h"

#include "app/CountryList.h"
#include "app/CountryNaming.h"
#include "app/CountryTree.h"

#include <QAction>
#include <QSignalBlocker>

NameSwitch::NameSwitch(QObject &owner, CountryTree &tree, CountryNaming &naming)
    : QObject(&owner), m_tree(tree), m_naming(naming)
{
    // Shown where the data name the countries in the reader's language.
    mnuViewEnglishNames = new QAction(tr("Country Names in &English"), this);
    mnuViewEnglishNames->setObjectName(QStringLiteral("mnuViewEnglishNames"));
    mnuViewEnglishNames->setCheckable(true);
    mnuViewEnglishNames->setVisible(false);
    connect(mnuViewEnglishNames, &QAction::toggled, this, &NameSwitch::switchNames);
}

void NameSwitch::listLoaded()
{
    mnuViewEnglishNames->setVisible(m_naming.available());
}

void NameSwitch::switchNames(bool inEnglish)
{
    // A toggle that agrees with the naming already in force does nothing, so nothing is reloaded
    // or reselected.
    if (m_naming.inEnglish() == inEnglish)
        return;
    m_naming.setInEnglish(inEnglish);
    const QList<QTreeWidgetItem *> selected = m_tree.selectedItems();
    // The tag is read before reloadWanted is emitted, because the country is looked up again by
    // that tag afterwards, not by the item pointer.
    const QVariant id = selected.isEmpty() ? QVariant() : selected.first()->data(0, CountryList::TagRole);
    emit reloadWanted();
    // The same country stays selected, under its other name; its page is unchanged.
    for (int i = 0; id.isValid() && i < m_tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = m_tree.topLevelItem(i);
        if (node->data(0, CountryList::TagRole) == id) {
            // Blocking the tree's signals keeps the reselection from acting as a fresh click on
            // the country.
            const QSignalBlocker quiet(m_tree);
            m_tree.setCurrentItem(node);
            m_tree.scrollToItem(node);
            break;
        }
    }
    emit captionWanted();
}
