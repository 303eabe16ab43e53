#pragma once

#include "core/export/PageExport.h"

#include <QImage>
#include <QObject>

#include <optional>

class CountryTree;
class Globals;
class QAction;
class QMenu;
class QWidget;
class ShapeCache;
class TabStrip;
class clsItemCol;
struct Platform;

// The File menu's ways of taking a country's page out of the program:
// export to a file (CSV or HTML), print, and the print preview, which shows
// where the country lies when the data have shapes.
class FileMenu : public QObject
{
    Q_OBJECT

public:
    // What the menu uses of the main window.
    struct Window
    {
        QWidget &form; // parent of the dialogs opened
        const CountryTree &tree;
        const TabStrip &tabStrip;
        const clsItemCol &tabs; // the template's tab entries
    };

    FileMenu(Window window, Globals &globals, Platform &platform, ShapeCache &shapes);

    QAction *mnuFileExport;
    QAction *mnuFilePrint;
    QAction *mnuFilePrintPreview;

    // The entries show whether there is a page while `menu` is open; the
    // keys always reach the handlers, which look again.
    void watch(QMenu *menu);

    // The selected country's page, the tabs given (from 1) or every tab;
    // nothing when no country is selected. Errors met while reading are
    // shown in the usual box.
    std::optional<ExportedPage> readPage(const QList<int> &tabIndexes = {});
    // The page's flag, or the empty picture.
    static QImage flagOf(const ExportedPage &page);

private:
    QImage locatorOfSelected() const;
    void exportPage();
    void print();
    void printPreview();
    void updateActions();

    Window m_window;
    Globals &m_globals;
    Platform &m_platform;
    ShapeCache &m_shapes;
};
