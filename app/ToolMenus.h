#pragma once

#include "core/CountryFinder.h"

#include <QObject>
#include <QStringList>

#include <memory>

class Globals;
class QAction;
class QMenu;
class QTreeWidgetItem;
class clsFieldEl;
class frmMain;
class frmRank;
struct Platform;

// The Edit and View menus and the list's context menu: finding a country,
// copying the page, ranking the countries by a field and comparing two
// countries. They only read what the main window reads and write nothing.
class ToolMenus : public QObject
{
    Q_OBJECT

public:
    ToolMenus(frmMain &window, Globals &globals, Platform &platform);

    QMenu *mnuEdit;
    QAction *mnuEditFind;
    QAction *mnuEditCopyPage;
    QMenu *mnuView;
    QAction *mnuViewRank;
    QAction *mnuViewCompare;
    QMenu *mnuInfoContext;

    // Selects the country's node and builds its page as a click on it does.
    void showCountry(QTreeWidgetItem *node);

signals:
    // A Rank window, before it is first shown.
    void rankOpened(frmRank *window);

private:
    void createMenus();
    void updateActions();
    void enableAll();
    void find();
    void copyPage();
    void rank();
    void compare();
    void showContextMenu(const QPoint &pos);

    // The field of the list's selected row when it can be ranked; throws the
    // database's errors.
    std::shared_ptr<clsFieldEl> rankableField() const;
    bool canCopyPage() const;
    bool canCompare() const;
    QTreeWidgetItem *selectedNode() const;
    QTreeWidgetItem *nodeOfId(const QVariant &id) const;
    // The finder over the tree's nodes, prepared once after each change of
    // the tree. Throws the database's errors.
    const CountryFinder &finder();
    void report(const class AppError &error, const QString &procedure) const;

    frmMain &m_window;
    Globals &m_globals;
    Platform &m_platform;
    bool m_finderStale = true;
    CountryFinder m_finder;
    QStringList m_names;
};
