#pragma once

#include "app/CountryTree.h"

#include <QIcon>

class Globals;
class QTreeWidget;

// Fills the country tree from the entries that the core reads: one node per
// listed country, in the order of the short names, tagged with its Id.
class CountryList
{
public:
    // The role under which a node keeps its tag, the country's Id.
    static constexpr int TagRole = CountryTree::TagRole;
    // The database's own name of the country, when the node shows another.
    static constexpr int OwnNameRole = CountryTree::TagRole + 1;

    CountryList(Globals &globals, QTreeWidget &tree, QIcon nodeIcon);

    // Replaces the tree's nodes; reports its own errors.
    void LoadCountries();

private:
    Globals &m_globals;
    QTreeWidget &m_tree;
    QIcon m_nodeIcon;
};
