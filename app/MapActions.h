#pragma once

#include "core/errors/AppError.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class FileMenu;
class Globals;
struct Platform;
struct ShapeSet;
class MapGeometry;
class QAction;
class QMainWindow;
class QTreeWidget;
class QTreeWidgetItem;
class ToolMenus;
class frmMap;
class frmRank;

// View > Map, the map window that follows the main window's selection, and
// the map of a ranking in each Rank window. The shapes are read once per
// database file and shared by every view.
class MapActions : public QObject
{
    Q_OBJECT

public:
    // What the map uses of the main window.
    struct Window
    {
        QMainWindow &form; // parent of the map window
        QTreeWidget &tree; // one node per country, its tag the country's Id
    };

    MapActions(Window window, Globals &globals, Platform &platform, ToolMenus &tools, FileMenu &files);

    QAction *mnuViewMap;
    frmMap *mapWindow() const;

    // The shapes of the current database, read when it changed. Throws the
    // database's errors, the same again until the file changes.
    std::shared_ptr<const MapGeometry> geometry();

private:
    bool loaded(const QString &path) const;
    void keep(ShapeSet shapes, const QString &path);
    void keepFault(const AppError &error, const QString &path);
    void remember(const QString &path);
    void openMap();
    void follow();
    void addChoropleth(frmRank *window);
    void choose(qint32 id);
    void exportMap();
    void exportChoropleth(frmRank *window);
    QTreeWidgetItem *nodeOfId(qint32 id) const;
    QString nameOf(qint32 id) const;

    Window m_window;
    Globals &m_globals;
    Platform &m_platform;
    ToolMenus &m_tools;
    QPointer<frmMap> m_map;
    std::shared_ptr<const MapGeometry> m_geometry;
    std::optional<AppError> m_fault; // why the shapes of m_loadedPath cannot be read
    QString m_loadedPath;
    QDateTime m_loadedStamp;
    qint64 m_loadedSize = -1;
};
