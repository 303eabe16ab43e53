#pragma once

#include "core/export/PageExport.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

class Globals;
class QAction;
class QPrinter;
class QTreeWidgetItem;
class QMenu;
class QTreeWidget;
class QWidget;
class TabStrip;
class clsItemCol;
struct Platform;

// The File menu's ways of taking a country's page out of the program:
// export to a file (CSV or HTML), print, and the print preview.
class FileMenu : public QObject
{
    Q_OBJECT

public:
    // What the menu uses of the main window.
    struct Window
    {
        QWidget &form;   // parent of the dialogs opened
        QMenu &fileMenu; // the new entries go before Exit
        QAction &exit;
        const QTreeWidget &tree; // one node per country, its tag the country's Id
        const TabStrip &tabStrip;
        const clsItemCol &tabs; // the template's tab entries
    };

    FileMenu(Window window, Globals &globals, Platform &platform);

    QAction *mnuFileExport;
    QAction *mnuFilePrint;
    QAction *mnuFilePrintPreview;

    // The selected country's page, the tabs given (from 1) or every tab;
    // nothing when no country is selected. Errors met while reading are
    // shown in the usual box.
    std::optional<ExportedPage> readPage(const QList<int> &tabIndexes = {});
    // The page's flag, or the empty picture.
    static QImage flagOf(const ExportedPage &page);

    // A map of where the country of this Id lies, printed beside the flag;
    // unset, or an empty picture, prints none.
    std::function<QImage(qint32 id)> locatorMap;

private:
    QImage locatorOfSelected() const;
    void exportPage();
    void print();
    void printPreview();
    void updateActions();
    QTreeWidgetItem *selectedNode() const;

    Window m_window;
    Globals &m_globals;
    Platform &m_platform;
};
