#pragma once

#include <QObject>

#include <memory>

class CountryTree;
class Globals;
class QAction;
class QMenu;
class QTreeWidget;
class QWidget;
class ShapeCache;
class TabStrip;
class clsFieldEl;
class clsItemCol;
class frmRank;
struct Platform;

// View > Rank by This Field: the Rank window of the selected row's field,
// with its map, the export of its table and of its map, and the country
// chosen in it selected in the tree.
class RankFeature : public QObject
{
    Q_OBJECT

public:
    // What Rank reads of the main window.
    struct Window
    {
        QWidget &form; // parent of the windows opened
        CountryTree &tree;
        const QTreeWidget &list; // the page's rows
        const TabStrip &tabStrip;
        const clsItemCol &tabs; // the template's tab entries
    };

    RankFeature(Window window, Globals &globals, Platform &platform, ShapeCache &shapes);

    QAction *mnuViewRank;

    // The entry shows whether it applies while `menu` is open; its key always
    // reaches the handler, which looks again.
    void watch(QMenu *menu);

private:
    // The field of the list's selected row when its value, as the page
    // read it, can be ranked.
    std::shared_ptr<clsFieldEl> rankableField() const;
    void rank();
    void addMap(frmRank *window);
    void exportRanking(frmRank *window, const QString &fieldName);
    void exportMap(frmRank *window);

    Window m_window;
    Globals &m_globals;
    Platform &m_platform;
    ShapeCache &m_shapes;
};
