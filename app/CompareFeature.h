#pragma once

#include "core/export/TableExport.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

class CountryTree;
class FindFeature;
class Globals;
class ImageList;
class QAction;
class QMenu;
class QWidget;
class TabStrip;
class clsItemCol;
class frmCompare;
struct Platform;

// View > Compare With: the selected country's pages beside a second
// country's, picked as Find picks one, in the Compare window, and that
// window's export and printing. Both read through readComparison and report its errors.
class CompareFeature : public QObject
{
    Q_OBJECT

public:
    // What Compare reads of the main window.
    struct Window
    {
        QWidget &form; // parent of the windows opened
        const CountryTree &tree;
        const TabStrip &tabStrip;
        const clsItemCol &tabs; // the template's tab entries
        const ImageList &images;
    };

    CompareFeature(Window window, FindFeature &find, Globals &globals, Platform &platform);

    QAction *mnuViewCompare;

    // The entry shows whether it applies while `menu` is open; its key always
    // reaches the handler, which looks again.
    void watch(QMenu *menu);

signals:
    // A Compare window's countries, in its order, for the chart's history.
    void historyWanted(const QList<qint32> &ids);

private:
    bool applies() const;
    void compare();
    // Every tab of the window's comparison; nothing when a read failed (its
    // box has been shown).
    std::optional<QList<ComparedTab>> readTabs(const frmCompare &window, const QStringList &captions,
                                               int tabCount);
    void exportComparison(frmCompare *window, const QStringList &captions, int tabCount);
    void printComparison(frmCompare *window, const QStringList &captions, int tabCount, bool preview);

    Window m_window;
    FindFeature &m_find;
    Globals &m_globals;
    Platform &m_platform;
};
