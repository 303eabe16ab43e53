/*
 * Runs View > Compare With: once a country is selected and at least one list tab exists, it asks
 * Find for a second country and opens a Compare window. That window gets two callbacks, one that
 * reads a tab's rows for given Ids and one that looks up more countries by typed name. Its export,
 * print, preview, history and whole-value requests come back here. Export and print first read
 * every list tab through readTabs, which stops at the first failing read after its box. The
 * history request re-emits the window's Ids as historyWanted.
 */
#include "app/CompareFeature.h"

#include "app/CountryTree.h"
#include "app/FindFeature.h"
#include "app/Globals.h"
#include "core/data/readers/DataEdition.h"
#include "core/export/TableExport.h"
#include "core/query/PageComparison.h"
#include "core/template/clsItemCol.h"
#include "dialogs/frmCompare.h"
#include "dialogs/frmSupp.h"
#include "platform/Platform.h"
#include "toolkit/FileExport.h"
#include "toolkit/TabStrip.h"
#include "toolkit/WaitCursor.h"
#include "toolkit/print/ComparisonPrint.h"
#include "toolkit/print/PrintJob.h"

#include <QAction>
#include <QMenu>

namespace {

// The module that a comparison's error boxes name.
const QString Module = QStringLiteral("frmCompare");

} // namespace

CompareFeature::CompareFeature(Window window, FindFeature &find, Globals &globals, Platform &platform)
    : QObject(&window.form), m_window(window), m_find(find), m_globals(globals), m_platform(platform)
{
    mnuViewCompare = new QAction(tr("&Compare With..."), this);
    mnuViewCompare->setObjectName(QStringLiteral("mnuViewCompare"));
    mnuViewCompare->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(mnuViewCompare, &QAction::triggered, this, &CompareFeature::compare);
}

void CompareFeature::watch(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this] { mnuViewCompare->setEnabled(applies()); });
    connect(menu, &QMenu::aboutToHide, this, [this] { mnuViewCompare->setEnabled(true); });
}

// Both counts must exceed 1 so that compare's listTabs is at least 1: counts 3 and 5 give min 3
// minus 1, so 2 list tabs.
bool CompareFeature::applies() const
{
    // Only the tabs before the picture tab have rows to set side by side.
    return m_window.tree.selectedNode() && m_window.tabStrip.count() > 1 && m_window.tabs.Count() > 1;
}

void CompareFeature::compare()
{
    // The shortcut reaches here even while the entry would be disabled, so the condition is
    // checked again.
    if (!applies())
        return;
    // Only the node is taken here; its Id and the second pick are read inside trap, under the
    // procedure name given to it.
    const QTreeWidgetItem *firstNode = m_window.tree.selectedNode();
    m_globals.trap(QStringLiteral("mnuViewCompare_Click"), [this, firstNode] {
        const frmCompare::Country first{firstNode->text(0), CountryTree::idOf(*firstNode)};
        const QTreeWidgetItem *secondNode = m_find.pick(tr("Compare %1 With").arg(first.name));
        if (!secondNode)
            return;
        const frmCompare::Country second{secondNode->text(0), CountryTree::idOf(*secondNode)};

        // The picture tab has no rows to set side by side.
        const int tabCount = m_window.tabStrip.count();
        // The smaller count bounds the tabs, and the last one, the picture tab, is dropped: a
        // strip of 4 and 6 entries give tabs 1 to 3.
        const int listTabs = std::min<int>(tabCount, m_window.tabs.Count()) - 1;
        QStringList captions;
        for (int tab = 1; tab <= listTabs; ++tab)
            captions.append(m_window.tabStrip.caption(tab));
        // The window opens on the tab on show only when it is a list tab; tab 0, or tab 4 with
        // listTabs 3, opens tab 1 instead.
        const int shown = m_window.tabStrip.selectedIndex();
        auto rowsOfTab = [this, tabCount](int tab,
                                          const QList<qint32> &ids) -> std::optional<QList<ComparedRow>> {
            // The window calls this for whichever tab and Ids it needs; each call runs a new read
            // of the database.
            const Comparison read = readComparison({m_globals.AppFolder(), m_globals.DatabasePath()}, ids, tab,
                                                   tabCount, m_window.tabs);
            // One box for what went wrong, as the page shows one for a
            // failing read; the rows read before it stay.
            if (const PageError *error = read.error())
                m_globals.ReportError(error->number, error->description, Module, error->procedure);
            return read.rows();
        };
        // Countries the person types into the window; they are found by name through Find as the
        // second one was.
        auto countriesNamed = [this](const QString &typed) {
            QList<frmCompare::Country> countries;
            // The list returned holds whatever was appended by the time trap returns.
            m_globals.trap(QStringLiteral("frmCompare_Add"), [&] {
                for (const QTreeWidgetItem *node : m_find.named(typed))
                    countries.append({node->text(0), CountryTree::idOf(*node)});
            });
            return countries;
        };
        auto *window = new frmCompare({first, second}, captions, shown >= 1 && shown <= listTabs ? shown : 1,
                                      rowsOfTab, countriesNamed, m_window.images, &m_window.form);
        // Captions and tabCount are copied into each handler, so export and print use the tabs of
        // the moment the window opened.
        connect(window, &frmCompare::exportRequested, this,
                [this, window, captions, tabCount] { exportComparison(window, captions, tabCount); });
        connect(window, &frmCompare::printRequested, this,
                [this, window, captions, tabCount] { printComparison(window, captions, tabCount, false); });
        connect(window, &frmCompare::printPreviewRequested, this,
                [this, window, captions, tabCount] { printComparison(window, captions, tabCount, true); });
        connect(window, &frmCompare::historyRequested, this, [this, window] {
            QList<qint32> ids;
            for (const frmCompare::Country &country : window->countries())
                ids << country.id;
            emit historyWanted(ids);
        });
        connect(window, &frmCompare::wholeValueRequested, this,
                [this, window](const QString &caption, const QString &text) {
                    // The whole text of a cut value, in a detail box over the Compare window.
                    frmSupp::showDetail(window, m_platform.modal, caption, text);
                });
        window->show();
    });
}

std::optional<QList<ComparedTab>> CompareFeature::readTabs(const frmCompare &window, const QStringList &captions,
                                                           int tabCount)
{
    // The window's countries now, including any added after it opened, in its order.
    QList<qint32> ids;
    for (const frmCompare::Country &country : window.countries())
        ids << country.id;
    WaitCursor hourglass;
    QList<ComparedTab> compared;
    const PageSource source{m_globals.AppFolder(), m_globals.DatabasePath()};
    // Tab numbers start at 1 while captions start at 0, so tab 1 takes captions[0]. Unlike
    // rowsOfTab, one failing tab discards all tabs read before it.
    for (int tab = 1; tab <= captions.size(); ++tab) {
        Comparison read = readComparison(source, ids, tab, tabCount, m_window.tabs);
        if (const PageError *error = read.error()) {
            m_globals.ReportError(error->number, error->description, Module, error->procedure);
            return std::nullopt;
        }
        compared.append({captions.at(tab - 1), std::move(read.pages)});
    }
    return compared;
}

void CompareFeature::exportComparison(frmCompare *window, const QStringList &captions, int tabCount)
{
    // Every tab is read before the file is chosen: a read that fails shows
    // its box and leaves no file behind.
    const std::optional<QList<ComparedTab>> compared = readTabs(*window, captions, tabCount);
    if (!compared)
        return;
    const QStringList names = window->names();
    const QString edition = DataEdition::read(m_globals.DatabasePath());
    FileExport(window, m_platform)
            .save(tr("Export Comparison"),
                  tr("%1 and %2").arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last()),
                  {FileExport::Csv}, [&](int) { return TableExport::comparisonCsv(names, edition, *compared); });
}

void CompareFeature::printComparison(frmCompare *window, const QStringList &captions, int tabCount, bool preview)
{
    std::optional<QList<ComparedTab>> compared = readTabs(*window, captions, tabCount);
    if (!compared)
        return;
    const PrintedComparison printed{window->windowTitle(), DataEdition::read(m_globals.DatabasePath()),
                                    window->names(), std::move(*compared)};
    // Preview and print share one paint callback over the same content; they differ only in the
    // call made and its title.
    const auto paint = [&](QPagedPaintDevice &device) { return ComparisonPrint::print(device, printed); };
    if (preview)
        PrintJob::preview(*window, m_platform, printed.title, tr("Print Preview - %1").arg(printed.title), paint);
    else
        PrintJob::print(*window, m_platform, printed.title, tr("Print %1").arg(printed.title), paint);
}
