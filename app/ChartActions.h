#pragma once

#include <QObject>
#include <QPointer>

class Globals;
struct Platform;
class QAction;
class QMainWindow;
class QTreeWidget;
class QTreeWidgetItem;
class TabStrip;
class ToolMenus;
class clsItemCol;
class frmChart;

// View > Chart...: the chart window, which follows the main window's
// country and page row, and sends a chosen bubble's country back to it.
class ChartActions : public QObject
{
    Q_OBJECT

public:
    // What the chart uses of the main window.
    struct Window
    {
        QMainWindow &form; // parent of the chart window
        QTreeWidget &tree; // one node per country, its tag the country's Id
        QTreeWidget &list; // the page's rows
        const TabStrip &tabStrip;
        const clsItemCol &tabs; // the template's tab entries
    };

    ChartActions(Window window, Globals &globals, Platform &platform, ToolMenus &tools);

    QAction *mnuViewChart;
    frmChart *chartWindow() const;

private:
    void openChart();
    void followCountry();
    void followRow();
    void choose(qint32 id);
    void exportChart();
    QTreeWidgetItem *nodeOfId(qint32 id) const;

    Window m_window;
    Globals &m_globals;
    Platform &m_platform;
    ToolMenus &m_tools;
    QPointer<frmChart> m_chart;
};
