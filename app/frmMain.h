#pragma once

#include "app/CountryTree.h"
#include "app/Globals.h"
#include "app/OuterPlacement.h"
#include "core/template/clsItemCol.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/ClientArea.h"

#include <QMainWindow>

#include <memory>

class CompareFeature;
class CopyPage;
class CountryList;
class CountryPage;
class FileMenu;
class FindFeature;
class ImageList;
class ChartActions;
class MapActions;
class NameSwitch;
class PageKeys;
class QAction;
class QMenu;
class QProgressBar;
class QTreeWidgetItem;
class RankFeature;
class ShapeCache;
class TabStrip;
struct Platform;

// The main window: the country tree on the left, the tabs with the list of
// facts or the picture on the right, the progress bar at the bottom.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(Platform &platform, QWidget *parent = nullptr);
    ~frmMain() override;

    // Start-up: size, caption, template, tabs, then the country list and the
    // first country's page.
    void Form_Load();
    void UpdateCaption();
    void LoadTemplate();
    void LoadCountries();
    void LoadCountry(qint32 countryId);

    clsItemCol &tabs() { return m_tabs; }

    // Event handlers, public so that the tests can drive them as a user would.
    void tvwCountry_NodeClick(QTreeWidgetItem *node);
    void TabStrip1_Click();
    void lvwInfo_DblClick();
    void imgPicture_DblClick();
    void mnuHelpAbout_Click();

    CountryTree *tvwCountry;
    TabStrip *TabStrip1;
    HoverTree *lvwInfo;
    ClientArea *picPicture;
    ClickableLabel *imgPicture;
    QProgressBar *ProgressBar1;
    ImageList *ImageList1;
    QMenu *mnuFile;
    QAction *mnuFileExit;
    QMenu *mnuEdit;
    QMenu *mnuView;
    QMenu *mnuHelp;
    QAction *mnuHelpAbout;
    // The list's context menu: Rank, Compare and Copy Page.
    QMenu *mnuInfoContext;
    // F5, with any modifier: reloads the country list.
    QAction *actReload;

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void createFeatures();
    // The menu bar and the list's context menu, in their order; the
    // features make and connect their own entries.
    void createMenus();
    void showContextMenu(const QPoint &pos);
    void namePicture();
    void Form_Resize();
    void picPicture_Resize();
    void tvwCountry_MouseMove(const QPoint &pos);
    void lvwInfo_MouseMove(const QPoint &pos);
    void selectFirstCountry();
    void loadCountryOfNode(QTreeWidgetItem *node, const QString &handler);

    Platform &m_platform;
    Globals m_globals;
    ClientArea *m_inner;
    OuterPlacement m_placement;
    clsItemCol m_tabs;
    bool m_templateRefused = false; // its box shown; no tab to build a page on
    std::unique_ptr<CountryList> m_countryList;
    std::unique_ptr<CountryPage> m_page;
    std::unique_ptr<ShapeCache> m_shapes;
    FileMenu *m_fileMenu;
    FindFeature *m_find;
    CopyPage *m_copyPage;
    RankFeature *m_rank;
    CompareFeature *m_compare;
    MapActions *m_map;
    ChartActions *m_chart;
    PageKeys *m_keys;
    NameSwitch *m_names;
};
