#pragma once

#include "core/query/CountryFinder.h"

#include <QObject>
#include <QStringList>

class CountryTree;
class Globals;
class QAction;
class QTreeWidgetItem;
class QWidget;
struct Platform;

// Edit > Find: a country picked by any of its names, then selected in the
// tree. Compare picks its second country the same way.
class FindFeature : public QObject
{
    Q_OBJECT

public:
    FindFeature(QWidget &form, CountryTree &tree, Globals &globals, Platform &platform);

    QAction *mnuEditFind;

    // The Find box under this title; the node picked, or null when the user
    // cancelled. Throws the database's errors.
    QTreeWidgetItem *pick(const QString &title);
    // The nodes a typed text names: the country of that very name, else a
    // region's countries, else the first country Find lists. Throws the
    // database's errors.
    QList<QTreeWidgetItem *> named(const QString &typed);

private:
    void find();
    // The finder over the tree's nodes, prepared once after each change of
    // the tree. Throws the database's errors.
    const CountryFinder &finder();

    QWidget &m_form;
    CountryTree &m_tree;
    Globals &m_globals;
    Platform &m_platform;
    bool m_finderStale = true;
    CountryFinder m_finder;
    QStringList m_names;
};
