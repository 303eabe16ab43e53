#pragma once

#include <QObject>
#include <QPointer>

class CountryTree;
class Globals;
class QAction;
class QWidget;
class SettledCall;
class ShapeCache;
class frmMap;
struct Platform;

// View > Map: the map window that follows the main window's selection, and
// its export.
class MapActions : public QObject
{
    Q_OBJECT

public:
    MapActions(QWidget &form, CountryTree &tree, Globals &globals, Platform &platform, ShapeCache &shapes);

    QAction *mnuViewMap;
    frmMap *mapWindow() const;

private:
    void openMap();
    void follow();
    void showSelected();
    void exportMap();
    QString nameOf(qint32 id) const;

    QWidget &m_form;
    CountryTree &m_tree;
    Globals &m_globals;
    Platform &m_platform;
    ShapeCache &m_shapes;
    QPointer<frmMap> m_map;
    // The map follows the tree once the page is on screen.
    SettledCall *m_follow;
};
