/*
 * Builds the File menu's Export, Print and Print Preview actions, and the handlers that take the
 * selected country's page out of the program. Each handler first reads the page through readPage.
 * readPage checks that a node is selected and the tab strip has tabs. It then turns the node's tag
 * into an Id under the error trap, reads the chosen tabs through PageExport, and reports the first
 * error once. Export asks frmExport for one tab or all and for a format, then hands CSV or HTML
 * text to FileExport. Print and preview add the flag and a 1200 by 600 locator map.
 */
#include "app/FileMenu.h"

#include "app/CountryPage.h"
#include "app/CountryTree.h"
#include "app/Globals.h"
#include "app/PictureLoader.h"
#include "app/ShapeCache.h"
#include "core/errors/AppError.h"
#include "core/template/clsItemCol.h"
#include "dialogs/frmExport.h"
#include "platform/ModalPresenter.h"
#include "platform/Platform.h"
#include "toolkit/FileExport.h"
#include "toolkit/TabStrip.h"
#include "toolkit/WaitCursor.h"
#include "toolkit/map/MapGeometry.h"
#include "toolkit/map/MapPainter.h"
#include "toolkit/print/PagePrint.h"
#include "toolkit/print/PrintJob.h"

#include <QAction>
#include <QMenu>

FileMenu::FileMenu(Window window, Globals &globals, Platform &platform, ShapeCache &shapes)
    : QObject(&window.form), m_window(window), m_globals(globals), m_platform(platform), m_shapes(shapes)
{
    mnuFileExport = new QAction(tr("&Export..."), this);
    mnuFileExport->setObjectName(QStringLiteral("mnuFileExport"));
    mnuFileExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuFilePrint = new QAction(tr("&Print..."), this);
    mnuFilePrint->setObjectName(QStringLiteral("mnuFilePrint"));
    mnuFilePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFilePrintPreview = new QAction(tr("Print Pre&view..."), this);
    mnuFilePrintPreview->setObjectName(QStringLiteral("mnuFilePrintPreview"));

    connect(mnuFileExport, &QAction::triggered, this, &FileMenu::exportPage);
    connect(mnuFilePrint, &QAction::triggered, this, &FileMenu::print);
    connect(mnuFilePrintPreview, &QAction::triggered, this, &FileMenu::printPreview);
}

void FileMenu::watch(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, &FileMenu::updateActions);
    // Re-enabling every entry when the menu closes keeps Ctrl+E and Ctrl+P working while the menu
    // is shut, since a disabled QAction ignores its shortcut; each handler makes its own check for
    // a page.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        for (QAction *action : {mnuFileExport, mnuFilePrint, mnuFilePrintPreview})
            action->setEnabled(true);
    });
}

void FileMenu::updateActions()
{
    // A page exists only when a node is selected and the strip has at least one tab, the same test
    // that readPage and exportPage make before doing anything.
    const bool page = m_window.tree.selectedNode() != nullptr && m_window.tabStrip.count() > 0;
    for (QAction *action : {mnuFileExport, mnuFilePrint, mnuFilePrintPreview})
        action->setEnabled(page);
}

std::optional<ExportedPage> FileMenu::readPage(const QList<int> &tabIndexes)
{
    const QTreeWidgetItem *node = m_window.tree.selectedNode();
    const TabStrip &strip = m_window.tabStrip;
    if (!node || strip.count() == 0)
        return std::nullopt;
    qint32 id = 0;
    // trap shows idOf's AppError in the error box and returns false, so a node whose tag is no
    // 32-bit Id yields no page at all.
    if (!m_globals.trap(QStringLiteral("ReadPage"), [&] { id = CountryTree::idOf(*node); }))
        return std::nullopt;
    QStringList captions;
    // Captions are taken for every tab on the strip, numbered from 1, even for tabs that will not
    // be read.
    for (int tab = 1; tab <= strip.count(); ++tab)
        captions.append(strip.caption(tab));
    QList<int> tabs = tabIndexes;
    // An empty list means every described tab: with 5 tabs on the strip and 3 entries in
    // m_window.tabs, tabs becomes {1, 2, 3}.
    if (tabs.isEmpty()) {
        // Tabs the template does not describe have nothing to read.
        const int described = std::min<int>(strip.count(), m_window.tabs.Count());
        for (int tab = 1; tab <= described; ++tab)
            tabs.append(tab);
    }
    // The hourglass lasts through the read and the error box, until the function returns.
    WaitCursor hourglass;
    ExportedPage page = PageExport::read({m_globals.AppFolder(), m_globals.DatabasePath()}, id, node->text(0),
                                         tabs, captions, m_window.tabs);
    // One box for what went wrong, as the page shows one for a failing read;
    // what was read before it is still given.
    if (const PageError *error = PageExport::firstError(page))
        m_globals.ReportError(error->number, error->description, MainFormName, error->procedure);
    return page;
}

QImage FileMenu::flagOf(const ExportedPage &page)
{
    // An empty path means the country has no picture; the null QImage goes on to PagePrint as it
    // is.
    if (page.picturePath.isEmpty())
        return {};
    try {
        // The same allocation limit as the page's own picture, so a picture the page refuses is
        // refused here too.
        return loadPicture(page.picturePath, CountryPage::PictureAllocationLimitMB);
    } catch (const AppError &) {
        // The page's own build reports a picture it cannot show.
        return {};
    }
}

void FileMenu::exportPage()
{
    const QTreeWidgetItem *node = m_window.tree.selectedNode();
    const TabStrip &strip = m_window.tabStrip;
    if (!node || strip.count() == 0)
        return;
    const int shown = strip.selectedIndex();
    // True only when the shown tab lies within the template's entries and its entry has fields to
    // read.
    const bool shownHasRows =
            shown >= 1 && shown <= m_window.tabs.Count() && m_window.tabs.Item(shown)->Fields()->Count() > 0;
    frmExport dialog(node->text(0), strip.caption(shown), shownHasRows, &m_window.form);
    m_platform.modal.showModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;

    // When the shown tab has no fields, the dialog's choice of that tab alone is overridden and
    // every tab is read.
    const bool everyTab = dialog.everyTab() || !shownHasRows;
    const bool html = dialog.format() == frmExport::Html;
    const std::optional<ExportedPage> page = readPage(everyTab ? QList<int>() : QList<int>{shown});
    if (!page)
        return;
    // For one tab the file name adds its caption: country "Chad" with tab "People" gives "Chad -
    // People".
    const QString name = everyTab ? page->country : page->country + QStringLiteral(" - ") + strip.caption(shown);
    FileExport(&m_window.form, m_platform)
            .save(tr("Export %1").arg(page->country), name, {html ? FileExport::Html : FileExport::Csv},
                  [&](int) { return html ? PageExport::html(*page) : PageExport::csv(*page); });
}

QImage FileMenu::locatorOfSelected() const
{
    std::optional<qint32> id;
    try {
        // selectedId throws for a node whose tag is no Id; the error is dropped and id stays
        // empty, giving no locator.
        id = m_window.tree.selectedId();
    } catch (const AppError &) {
        // A node without an Id has no place on the map.
    }
    if (!id)
        return {};
    // Shapes that cannot be read cost the page only its locator map: the map
    // window and the Rank window say why, in the map's place.
    try {
        // geometry() can throw AppError when the shapes cannot be read; that case also yields the
        // empty picture.
        return MapPainter::locator(m_shapes.geometry(), *id, QSize(1200, 600));
    } catch (const AppError &) {
        return {};
    }
}

void FileMenu::print()
{
    const std::optional<ExportedPage> page = readPage();
    if (!page)
        return;
    PrintJob::print(m_window.form, m_platform, page->country, tr("Print %1").arg(page->country),
                    [&](QPagedPaintDevice &device) {
                        // Flag and locator are loaded inside the callback, each time PrintJob
                        // calls it.
                        return PagePrint::print(device, *page, flagOf(*page), locatorOfSelected());
                    });
}

void FileMenu::printPreview()
{
    const std::optional<ExportedPage> page = readPage();
    if (!page)
        return;
    // Loaded once, before the preview, because the callback captures them by reference; every call
    // of it then draws the same pictures without loading them again.
    const QImage flag = flagOf(*page);
    const QImage locator = locatorOfSelected();
    PrintJob::preview(m_window.form, m_platform, page->country, tr("Print Preview - %1").arg(page->country),
                      [&](QPagedPaintDevice &device) { return PagePrint::print(device, *page, flag, locator); });
}
