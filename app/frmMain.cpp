/*
 * The main window: it creates the country tree, tab strip, info list, picture area and progress
 * bar, hands them to the feature objects that own most menu entries, and puts those entries into
 * its menus. A country's page is built when the user clicks or keys a node or clicks a tab: the
 * node's Id is read under the globals' error trap and CountryPage builds the page for the selected
 * tab. Form_Load places the window, reads the template into the tabs, fills the tab strip, loads
 * the countries and opens the first. Form_Resize lays the controls out by hand in pixels converted
 * from twips.
 */
#include "app/frmMain.h"

#include "app/ChartActions.h"
#include "app/CompareFeature.h"
#include "app/CopyPage.h"
#include "app/CountryList.h"
#include "app/CountryPage.h"
#include "app/CountryTree.h"
#include "app/FileMenu.h"
#include "app/FindFeature.h"
#include "app/Globals.h"
#include "app/MainControls.h"
#include "app/MapActions.h"
#include "app/NameSwitch.h"
#include "app/PageKeys.h"
#include "app/RankFeature.h"
#include "app/ShapeCache.h"
#include "core/export/MarkupText.h"
#include "core/template/TemplateReader.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmFullPic.h"
#include "dialogs/frmSupp.h"
#include "platform/Platform.h"
#include "toolkit/BuildInfo.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/ClientArea.h"
#include "toolkit/DrawnIcon.h"
#include "toolkit/IconDrawing.h"
#include "toolkit/ImageList.h"
#include "toolkit/ShownText.h"
#include "toolkit/TabHeaders.h"
#include "toolkit/TabStrip.h"
#include "toolkit/Twips.h"
#include "toolkit/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>

namespace {

// Moves and sizes a control; a negative size cannot be applied, so the
// statement is skipped and the caller goes on with the next one.
bool place(QWidget *control, int left, int top, int width, int height)
{
    if (width < 0 || height < 0)
        return false;
    // Placed from the left edge; a right-to-left window mirrors the places.
    const QWidget *parent = control->parentWidget();
    // With a right-to-left parent 800 pixels wide, a control asked for at left 0 and width 200
    // lands at x 600.
    control->setGeometry(parent ? QStyle::visualRect(parent->layoutDirection(), parent->rect(),
                                                     QRect(left, top, width, height))
                                : QRect(left, top, width, height));
    return true;
}

QIcon globeIcon()
{
    return drawnIcon(&IconDrawing::globe, {16, 24, 32, 48, 64, 128});
}

// F5 alone and with every combination of Shift, Ctrl, Alt and Meta.
QList<QKeySequence> reloadKeys()
{
    // Bit i of the combination adds each[i]; combination 5 sets bits 0 and 2, giving Shift+Alt+F5,
    // and the 16 combinations cover every subset of the four modifiers.
    const Qt::KeyboardModifier each[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                         Qt::MetaModifier};
    QList<QKeySequence> keys;
    for (unsigned combination = 0; combination < 16; ++combination) {
        Qt::KeyboardModifiers modifiers;
        for (unsigned bit = 0; bit < 4; ++bit)
            if (combination & (1u << bit))
                modifiers |= each[bit];
        keys.append(QKeySequence(QKeyCombination(modifiers, Qt::Key_F5)));
    }
    return keys;
}

} // namespace

// The controls must exist before the features, which take them, and PageKeys and NameSwitch before
// createMenus, which puts their actions in the View menu.
frmMain::frmMain(Platform &platform, QWidget *parent)
    : QMainWindow(parent), m_platform(platform), m_globals(platform)
{
    setObjectName(MainFormName);
    setWindowTitle(QStringLiteral("Kartavia"));
    setWindowIcon(globeIcon());
    createControls();
    createFeatures();
    m_keys = new PageKeys({*this, *lvwInfo, *imgPicture, *TabStrip1});
    connect(m_keys, &PageKeys::valueWanted, this, &frmMain::lvwInfo_DblClick);
    connect(m_keys, &PageKeys::pictureWanted, this, &frmMain::imgPicture_DblClick);
    m_names = new NameSwitch(*this, *tvwCountry, m_globals.Naming());
    connect(m_names, &NameSwitch::reloadWanted, this, &frmMain::LoadCountries);
    connect(m_names, &NameSwitch::captionWanted, this, &frmMain::UpdateCaption);
    createMenus();
    // The twips give the client area's size; the menu bar's height is added because the window's
    // size includes it.
    resize(twipsToPixelsX(9780, this), twipsToPixelsY(5430, this) + menuBar()->sizeHint().height());

    // ImageList1 was created in createControls, so its world icon can be handed to the country
    // list here.
    m_countryList =
            std::make_unique<CountryList>(m_globals, *tvwCountry, ImageList1->icon(QStringLiteral("world")));
    m_page = std::make_unique<CountryPage>(
            m_globals, *ImageList1, CountryPage::Controls{*lvwInfo, *picPicture, *imgPicture, *ProgressBar1});
}

// The shape cache is shared by the File menu, Rank and Map features; Compare uses the Find
// feature, and each comparison it makes is added to the chart's history.
void frmMain::createFeatures()
{
    m_shapes = std::make_unique<ShapeCache>(m_globals);
    m_fileMenu = new FileMenu({*this, *tvwCountry, *TabStrip1, m_tabs}, m_globals, m_platform, *m_shapes);
    m_find = new FindFeature(*this, *tvwCountry, m_globals, m_platform);
    m_copyPage = new CopyPage({*this, *tvwCountry, *lvwInfo, *picPicture, *imgPicture}, m_globals);
    m_rank =
            new RankFeature({*this, *tvwCountry, *lvwInfo, *TabStrip1, m_tabs}, m_globals, m_platform, *m_shapes);
    m_compare = new CompareFeature({*this, *tvwCountry, *TabStrip1, m_tabs, *ImageList1}, *m_find, m_globals,
                                   m_platform);
    m_map = new MapActions(*this, *tvwCountry, m_globals, m_platform, *m_shapes);
    m_chart = new ChartActions({*this, *tvwCountry, *lvwInfo, *TabStrip1, m_tabs}, m_globals, m_platform);
    connect(m_compare, &CompareFeature::historyWanted, m_chart, &ChartActions::addToHistory);
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    m_inner = new ClientArea(this);
    m_inner->setObjectName(QStringLiteral("frmMain_inner"));
    setCentralWidget(m_inner);

    ImageList1 = new ImageList(this);
    // Every control but the picture itself is a child of the central area; the picture is a child
    // of the picture area.
    tvwCountry = MainControls::countryTree(*m_inner, *this);
    TabStrip1 = MainControls::tabStrip(*m_inner, *this);
    lvwInfo = MainControls::infoList(*m_inner, *this);
    picPicture = MainControls::pictureArea(*m_inner, *this);
    imgPicture = MainControls::picture(*picPicture, *this);
    ProgressBar1 = MainControls::progressBar(*m_inner, *this);

    // The list and the picture lie above the tab strip.
    lvwInfo->raise();
    picPicture->raise();
    // Keyboard focus moves from the tree through the tab headers, the list, the bar and the
    // picture area to the picture.
    setTabOrder(tvwCountry, TabStrip1->tabBar());
    setTabOrder(TabStrip1->tabBar(), lvwInfo);
    setTabOrder(lvwInfo, ProgressBar1);
    setTabOrder(ProgressBar1, picPicture);
    setTabOrder(picPicture, imgPicture);

    // Only the user picks a country: a click on a node, the arrow keys or
    // typing a name. The tree making a node current when it takes the focus
    // builds no page.
    connect(tvwCountry, &QTreeWidget::itemClicked, this, &frmMain::tvwCountry_NodeClick);
    connect(tvwCountry, &CountryTree::keyChosen, this, &frmMain::tvwCountry_NodeClick);
    connect(tvwCountry, &HoverTree::mouseMoved, this, &frmMain::tvwCountry_MouseMove);
    connect(TabStrip1, &TabStrip::clicked, this, &frmMain::TabStrip1_Click);
    connect(lvwInfo, &HoverTree::mouseMoved, this, &frmMain::lvwInfo_MouseMove);
    connect(lvwInfo, &HoverTree::doubleClicked, this, &frmMain::lvwInfo_DblClick);
    connect(imgPicture, &ClickableLabel::doubleClicked, this, &frmMain::imgPicture_DblClick);
    connect(m_inner, &ClientArea::resized, this, &frmMain::Form_Resize);
    connect(picPicture, &ClientArea::resized, this, &frmMain::picPicture_Resize);

    // The window takes F5 before any of its controls, whichever has the focus.
    actReload = new QAction(tr("Reload Countries"), this);
    actReload->setObjectName(QStringLiteral("actReload"));
    // All 16 F5 combinations from reloadKeys reload the list, not just plain F5.
    actReload->setShortcuts(reloadKeys());
    actReload->setShortcutContext(Qt::WindowShortcut);
    addAction(actReload);
    connect(actReload, &QAction::triggered, this, &frmMain::LoadCountries);
}

// The Rank, Compare and Copy Page actions each appear both in a menu bar menu and in the list's
// context menu, so enabling or disabling one action changes it in both places.
void frmMain::createMenus()
{
    mnuFileExit = new QAction(tr("E&xit"), this);
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
    mnuHelpAbout = new QAction(tr("&About"), this);
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);

    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->addAction(m_fileMenu->mnuFileExport);
    mnuFile->addSeparator();
    mnuFile->addAction(m_fileMenu->mnuFilePrint);
    mnuFile->addAction(m_fileMenu->mnuFilePrintPreview);
    mnuFile->addSeparator();
    mnuFile->addAction(mnuFileExit);

    mnuEdit = menuBar()->addMenu(tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEdit->addAction(m_find->mnuEditFind);
    mnuEdit->addAction(m_copyPage->mnuEditCopyPage);

    mnuView = menuBar()->addMenu(tr("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuView->addAction(m_rank->mnuViewRank);
    mnuView->addAction(m_compare->mnuViewCompare);
    mnuView->addAction(m_map->mnuViewMap);
    mnuView->addAction(m_chart->mnuViewChart);
    mnuView->addSeparator();
    mnuView->addAction(m_keys->mnuViewValue);
    mnuView->addAction(m_keys->mnuViewPicture);
    mnuView->addSeparator();
    mnuView->addAction(m_keys->mnuViewNextTab);
    mnuView->addAction(m_keys->mnuViewPreviousTab);
    mnuView->addSeparator();
    mnuView->addAction(m_names->mnuViewEnglishNames);

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->addAction(mnuHelpAbout);

    // With the list as its parent, the context menu is deleted along with the list.
    mnuInfoContext = new QMenu(lvwInfo);
    mnuInfoContext->setObjectName(QStringLiteral("mnuInfoContext"));
    mnuInfoContext->addAction(m_rank->mnuViewRank);
    mnuInfoContext->addAction(m_compare->mnuViewCompare);
    mnuInfoContext->addSeparator();
    mnuInfoContext->addAction(m_copyPage->mnuEditCopyPage);
    // The request passes a position in the list's viewport, which is what itemAt and the
    // viewport's mapToGlobal below expect.
    lvwInfo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvwInfo, &QWidget::customContextMenuRequested, this, &frmMain::showContextMenu);

    // The entries that apply only to some pages show it while their menu is open.
    m_fileMenu->watch(mnuFile);
    // Copy Page, Rank and Compare check their entries in each of the three menus, whichever one
    // holds them.
    for (QMenu *menu : {mnuEdit, mnuView, mnuInfoContext}) {
        m_copyPage->watch(menu);
        m_rank->watch(menu);
        m_compare->watch(menu);
    }
}

void frmMain::showContextMenu(const QPoint &pos)
{
    // A right-click on a row makes it current first, so the entries judge that row; a click below
    // the rows keeps the current one.
    if (QTreeWidgetItem *row = lvwInfo->itemAt(pos))
        lvwInfo->setCurrentItem(row);
    mnuInfoContext->popup(lvwInfo->viewport()->mapToGlobal(pos));
}

void frmMain::Form_Load()
{
    // The trap stops these steps at the first error and reports it under this name.
    m_globals.trap(QStringLiteral("Form_Load"), [&] {
        const QRect screenArea = screen()->geometry();
        // On a 1920 by 1080 screen the window gets 1536 by 648 pixels, centred, so its top left
        // corner is at (192, 216).
        QRect outer(0, 0, int(screenArea.width() * 0.8), int(screenArea.height() * 0.6));
        outer.moveCenter(screenArea.center());
        m_placement.place(*this, outer);

        UpdateCaption();
        // The template must be read before the tab strip is filled, because its entries give the
        // tabs' captions.
        LoadTemplate();

        // The name column gets 2500 twips and the value column 6000.
        lvwInfo->setColumnWidth(0, twipsToPixelsX(2500, this));
        lvwInfo->setColumnWidth(1, twipsToPixelsX(6000, this));

        // Clearing first keeps a second load from adding a second set of tabs.
        TabStrip1->clear();
        // A 16-bit counter could never pass a count of 32,767.
        const qint32 count = m_tabs.Count();
        // The template's entries are numbered from 1, and each entry's FieldName becomes its tab's
        // caption.
        for (qint32 i = 1; i <= count; ++i)
            TabStrip1->addTab(m_tabs.Item(i)->FieldName);
    });

    // The closing actions run whether or not the steps above failed.
    LoadCountries();
    selectFirstCountry();
}

void frmMain::selectFirstCountry()
{
    // An empty tree has nothing to open.
    if (tvwCountry->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem *first = tvwCountry->topLevelItem(0);
    tvwCountry->setCurrentItem(first);
    // Errors opening the first country are reported under Form_Load, the step that asked for it.
    loadCountryOfNode(first, QStringLiteral("Form_Load"));
}

void frmMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    m_placement.frameMayBeKnown(*this);
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_placement.frameMayBeKnown(*this);
}

void frmMain::UpdateCaption()
{
    const QTreeWidgetItem *selected = tvwCountry->selectedNode();
    const QString country = selected ? QLatin1Char('[') + selected->text(0) + QLatin1Char(']') : tr("<None>");
    // A selected node named Chile ends the caption with " - [Chile]"; with nothing selected it
    // ends with the translated "<None>".
    setWindowTitle(QString::fromUtf8(BuildInfo::Company) + QLatin1Char(' ') + QString::fromUtf8(BuildInfo::Title)
                   + QStringLiteral(" - ") + country);
}

void frmMain::LoadTemplate()
{
    // The old tabs are cleared first, so a reload does not add to the previous template's tabs.
    m_tabs.Clear();
    // trap returns false when the read failed and was reported; LoadCountry checks this flag.
    m_templateRefused = !m_globals.trap(QStringLiteral("LoadTemplate"), [&] {
        TemplateReader::read(m_globals.AppFolder() + QStringLiteral("template.txt"), m_tabs);
    });
}

void frmMain::LoadCountries()
{
    // A slow list query keeps the hourglass up, also while its error box is shown.
    WaitCursor hourglass;
    m_countryList->LoadCountries();
    // The name switch is told only after the list has been filled again.
    m_names->listLoaded();
}

void frmMain::LoadCountry(qint32 countryId)
{
    // The keys stay on the page when it turns from list to picture or back.
    const bool pageHadFocus = lvwInfo->hasFocus() || imgPicture->hasFocus();
    // Without a tab there is no page to build; the template's own box has
    // said why, and a second one about the missing tab would say nothing more.
    if (m_templateRefused && TabStrip1->count() == 0) {
        UpdateCaption();
        return;
    }
    // The page is built for the tab strip's selected tab, out of as many tabs as the strip holds,
    // from the template's entries.
    m_page->LoadCountry(countryId, TabStrip1->selectedIndex(), TabStrip1->count(), m_tabs);
    UpdateCaption();
    namePicture();
    // Switching to or from the picture tab hides the control that had focus; the one now shown
    // takes it, so keys keep working on the page.
    if (pageHadFocus && !lvwInfo->hasFocus() && !imgPicture->hasFocus()) {
        // The picture area is visible only on the picture tab; on every other tab the list shows.
        QWidget *shown = picPicture->isVisible() ? static_cast<QWidget *>(imgPicture) : lvwInfo;
        if (shown->isVisible())
            shown->setFocus(Qt::OtherFocusReason);
    }
}

void frmMain::namePicture()
{
    // A screen reader says whose flag it is, as the caption says whose page.
    const QTreeWidgetItem *selected = tvwCountry->selectedNode();
    if (!selected)
        return;
    const QString country = selected->text(0);
    // Only the picture tab loads the picture; elsewhere the area is hidden.
    const bool missing = picPicture->isVisibleTo(this) && imgPicture->pixmap().isNull();
    imgPicture->setAccessibleName((missing ? tr("No flag for %1") : tr("Flag of %1")).arg(country));
    imgPicture->setAccessibleDescription(missing ? QString() : tr("Enter shows it at full size"));
}

void frmMain::loadCountryOfNode(QTreeWidgetItem *node, const QString &handler)
{
    qint32 id = 0;
    // The page is built only when the node's Id was read without an error; the handler's name
    // labels any error report.
    if (m_globals.trap(handler, [&] { id = CountryTree::idOf(*node); }))
        LoadCountry(id);
}

void frmMain::tvwCountry_NodeClick(QTreeWidgetItem *node)
{
    // The signal can pass no node, and then nothing is loaded.
    if (node)
        loadCountryOfNode(node, QStringLiteral("tvwCountry_NodeClick"));
}

void frmMain::TabStrip1_Click()
{
    // A tab click builds the selected country's page again for the new tab; with no country
    // selected, nothing happens.
    if (QTreeWidgetItem *selected = tvwCountry->selectedNode())
        loadCountryOfNode(selected, QStringLiteral("TabStrip1_Click"));
}

void frmMain::Form_Resize()
{
    const int innerWidth = m_inner->width();
    const int innerHeight = m_inner->height();
    const int barHeight = ProgressBar1->height();
    // The gaps are 120 twips, converted for each axis apart.
    const int gap = twipsToPixelsX(120, this);
    const int gapY = twipsToPixelsY(120, this);

    // The bar is aligned to the bottom edge.
    ProgressBar1->setGeometry(0, innerHeight - barHeight, innerWidth, barHeight);

    // For example, an 800 by 600 area, a 20-pixel bar and a 200-pixel tree give the tree 200 by
    // 580 and the tab strip 600 by 580 at x 200.
    place(tvwCountry, 0, 0, tvwCountry->width(), innerHeight - barHeight);
    place(TabStrip1, tvwCountry->width(), 0, innerWidth - tvwCountry->width(), innerHeight - barHeight);
    // The list starts below the tab headers: a 580-pixel strip whose client area is 550 high gives
    // 30.
    const int headers = TabStrip1->height() - TabStrip1->clientHeight();
    // Going on with that example and 8-pixel gaps, the list is at (208, 30) and is 584 by 542 (600
    // - 30 - 20 - 8).
    place(lvwInfo, tvwCountry->width() + gap, headers, TabStrip1->width() - 2 * gap,
          innerHeight - headers - barHeight - gapY);
    // The picture area covers exactly the list's rectangle; the page shows one or the other.
    place(picPicture, tvwCountry->width() + gap, lvwInfo->y(), lvwInfo->width(), lvwInfo->height());
    // A hidden widget gets its resize event only when shown; the picture
    // must fit its area already.
    if (!picPicture->isVisible())
        picPicture_Resize();
}

void frmMain::picPicture_Resize()
{
    // The picture fills its whole area.
    place(imgPicture, 0, 0, picPicture->width(), picPicture->height());
}

void frmMain::tvwCountry_MouseMove(const QPoint &pos)
{
    QTreeWidgetItem *node = tvwCountry->itemAt(pos);
    // A name is data: shown as written, never as markup.
    const QString tip = node ? MarkupText::plainAsRich(node->text(0)) : QString();
    // The tip goes on both the tree and its viewport, since the pointer is over the viewport.
    tvwCountry->setToolTip(tip);
    tvwCountry->viewport()->setToolTip(tip);
}

void frmMain::lvwInfo_MouseMove(const QPoint &pos)
{
    QTreeWidgetItem *row = lvwInfo->itemAt(pos);
    if (!row) {
        lvwInfo->setToolTip(QString());
        lvwInfo->viewport()->setToolTip(QString());
        return;
    }
    // The whole value, as far as a screen shows it: a row shows the first
    // line of a text of several.
    const QString tip = MarkupText::plainAsRich(ShownText::bounded(ShownText::wholeText(*row, 1)));
    lvwInfo->setToolTip(tip);
    lvwInfo->viewport()->setToolTip(tip);
    // Hovering also makes the row current, so the value and context actions act on the row under
    // the pointer.
    lvwInfo->setCurrentItem(row);
}

void frmMain::lvwInfo_DblClick()
{
    const QList<QTreeWidgetItem *> selected = lvwInfo->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected row is shown: its whole name (column 0) and whole value (column 1)
    // in a modal detail window.
    const QTreeWidgetItem &row = *selected.first();
    frmSupp::showDetail(this, m_platform.modal, ShownText::wholeText(row, 0), ShownText::wholeText(row, 1));
}

void frmMain::imgPicture_DblClick()
{
    const QTreeWidgetItem *selected = tvwCountry->selectedNode();
    // With no country selected, the full-size window gets no name to show.
    const std::optional<QString> nodeText = selected ? std::optional<QString>(selected->text(0)) : std::nullopt;
    frmFullPic::showPicture(this, m_platform.modal, imgPicture->pixmap(), nodeText);
}

void frmMain::mnuHelpAbout_Click()
{
    // The About box is given the number of top-level nodes in the tree.
    frmAbout::showAbout(this, m_platform, tvwCountry->topLevelItemCount());
}
