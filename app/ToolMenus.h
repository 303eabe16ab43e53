#pragma once

#include "core/query/CountryFinder.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class ClickableLabel;
class Database;
class Globals;
class ImageList;
class QAction;
class QMainWindow;
class QMenu;
class QTreeWidget;
class QWidget;
class QTreeWidgetItem;
class TabStrip;
class clsFieldEl;
class clsItemCol;
class frmRank;
struct Platform;

// The Edit and View menus and the list's context menu: finding a country,
// copying the page, ranking the countries by a field and comparing two
// countries. They only read what the main window reads and write nothing;
// which entries apply they tell from what the page shows.
class ToolMenus : public QObject
{
    Q_OBJECT

public:
    // What the menus use of the main window.
    struct Window
    {
        QMainWindow &form;      // holds the menu bar; parent of the windows opened
        QAction &helpMenu;      // the new menus go before it
        QTreeWidget &tree;      // one node per country, its tag the country's Id
        QTreeWidget &list;      // the page's rows
        const QWidget &picture; // the picture tab's area
        const ClickableLabel &pictureLabel;
        const TabStrip &tabStrip;
        const clsItemCol &tabs; // the template's tab entries
        const ImageList &images;
        // Builds the node's page as a click on the node does.
        std::function<void(QTreeWidgetItem *)> buildPage;
    };

    ToolMenus(Window window, Globals &globals, Platform &platform);

    QMenu *mnuEdit;
    QAction *mnuEditFind;
    QAction *mnuEditCopyPage;
    QMenu *mnuView;
    QAction *mnuViewRank;
    QAction *mnuViewCompare;
    QMenu *mnuInfoContext;

    // Reads what a Rank window shows besides the ranking (its map) in the
    // ranking's own opening of the database.
    std::function<void(Database &)> rankingAlongside;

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

    // The field of the list's selected row when its value, as the page
    // read it, can be ranked.
    std::shared_ptr<clsFieldEl> rankableField() const;
    bool canCopyPage() const;
    // Copy Page's first line: the country and the data's source.
    QString pageHeading() const;
    bool canCompare() const;
    QTreeWidgetItem *selectedNode() const;
    QTreeWidgetItem *nodeOfId(const QVariant &id) const;
    // The finder over the tree's nodes, prepared once after each change of
    // the tree. Throws the database's errors.
    const CountryFinder &finder();
    void report(const class AppError &error, const QString &procedure) const;

    Window m_window;
    Globals &m_globals;
    Platform &m_platform;
    bool m_finderStale = true;
    CountryFinder m_finder;
    QStringList m_names;
};
