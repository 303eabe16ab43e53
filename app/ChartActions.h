#pragma once

#include <QObject>
#include <QPointer>

class CountryTree;
class Globals;
struct Platform;
class QAction;
class QTreeWidget;
class QWidget;
class SettledCall;
class TabStrip;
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
        QWidget &form;     // parent of the chart window
        CountryTree &tree; // the one owner of the selected country
        QTreeWidget &list; // the page's rows
        const TabStrip &tabStrip;
        const clsItemCol &tabs; // the template's tab entries
    };

    ChartActions(Window window, Globals &globals, Platform &platform);

    QAction *mnuViewChart;
    frmChart *chartWindow() const;
    // Opens the chart on the history with these countries added (those
    // that fit beside the selected one).
    void addToHistory(const QList<qint32> &ids);

private:
    void openChart();
    void follow();
    void showSelected();
    void followCountry();
    void followRow();
    void exportChart();

    Window m_window;
    Globals &m_globals;
    Platform &m_platform;
    QPointer<frmChart> m_chart;
    // The chart follows the country and the page row once the page is on
    // screen, once for a run of selections.
    SettledCall *m_follow;
};
