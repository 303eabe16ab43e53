/*
 * Builds the Edit and View menus and the page list's context menu, and handles Find, Copy Page,
 * Rank and Compare for the main window. Entries are enabled or greyed only while a menu is open;
 * each handler tests its conditions again, so the shortcuts work either way. Find and Compare
 * share a CountryFinder built from the tree's top-level items and the database's long and local
 * names. Signals from the tree's model mark the finder stale so it is rebuilt on its next use, and
 * errors in the handlers go to the global error report under a procedure name.
 */
#include "app/ToolMenus.h"

#include "app/CountryList.h"
#include "app/CountryPage.h"
#include "app/Globals.h"
#include "app/PageRowText.h"
#include "app/WindowExports.h"
#include "core/data/CountryId.h"
#include "core/data/DaoType.h"
#include "core/data/DataEdition.h"
#include "core/errors/AppError.h"
#include "core/errors/ErrorTrap.h"
#include "core/query/FieldRanking.h"
#include "core/query/PageComparison.h"
#include "core/template/RowField.h"
#include "core/template/clsFieldCol.h"
#include "core/template/clsItemCol.h"
#include "dialogs/frmCompare.h"
#include "dialogs/frmFind.h"
#include "dialogs/frmRank.h"
#include "platform/Platform.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/TabStrip.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// Adds a named entry with one shortcut to menu, which creates the returned action as its child.
QAction *addAction(QMenu *menu, const char *name, const QString &text, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

// Runs `work`; an error it throws goes to the usual error box.
template <typename Work>
void trapped(const Globals &globals, const QString &procedure, Work &&work)
{
    // The reporter gives the main form's name and the procedure, so the error box says where the
    // error arose.
    trapErrors(std::forward<Work>(work), [&](const AppError &error) {
        globals.ReportError(error.number(), error.description(), MainFormName, procedure);
    });
}

} // namespace

ToolMenus::ToolMenus(Window window, Globals &globals, Platform &platform)
    : QObject(&window.form), m_window(std::move(window)), m_globals(globals), m_platform(platform)
{
    createMenus();

    // Any change of the tree makes the prepared names stale.
    QAbstractItemModel *nodes = m_window.tree.model();
    // Each of these signals is a way the countries or their shown names can change; the handlers
    // only set the flag, and finder() rebuilds on its next call.
    connect(nodes, &QAbstractItemModel::modelReset, this, [this] { m_finderStale = true; });
    connect(nodes, &QAbstractItemModel::layoutChanged, this, [this] { m_finderStale = true; });
    connect(nodes, &QAbstractItemModel::rowsInserted, this, [this] { m_finderStale = true; });
    connect(nodes, &QAbstractItemModel::rowsRemoved, this, [this] { m_finderStale = true; });
    connect(nodes, &QAbstractItemModel::dataChanged, this, [this] { m_finderStale = true; });

    QTreeWidget *list = &m_window.list;
    // With a custom policy the list emits customContextMenuRequested instead of showing a menu of
    // its own, so showContextMenu can judge the entries first.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &ToolMenus::showContextMenu);
}

void ToolMenus::createMenus()
{
    QMenuBar *bar = m_window.form.menuBar();
    QAction *help = &m_window.helpMenu;

    mnuEdit = new QMenu(tr("&Edit"), bar);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditFind = addAction(mnuEdit, "mnuEditFind", tr("&Find..."), QKeySequence::Find);
    mnuEditCopyPage = addAction(mnuEdit, "mnuEditCopyPage", tr("Copy &Page"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Inserting before the Help action puts Edit, and then View, ahead of Help in the bar.
    bar->insertMenu(help, mnuEdit);

    mnuView = new QMenu(tr("&View"), bar);
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuViewRank =
            addAction(mnuView, "mnuViewRank", tr("&Rank by This Field"), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuViewCompare =
            addAction(mnuView, "mnuViewCompare", tr("&Compare With..."), QKeySequence(Qt::CTRL | Qt::Key_M));
    bar->insertMenu(help, mnuView);

    // The context menu holds the same action objects as the bar's menus, so enabling or disabling
    // one shows in both.
    mnuInfoContext = new QMenu(&m_window.list);
    mnuInfoContext->setObjectName(QStringLiteral("mnuInfoContext"));
    mnuInfoContext->addAction(mnuViewRank);
    mnuInfoContext->addAction(mnuViewCompare);
    mnuInfoContext->addSeparator();
    mnuInfoContext->addAction(mnuEditCopyPage);

    // The entries show whether they apply while a menu is open; their keys
    // always reach the handlers, which look again.
    for (QMenu *menu : {mnuEdit, mnuView, mnuInfoContext}) {
        connect(menu, &QMenu::aboutToShow, this, &ToolMenus::updateActions);
        // A disabled action would also ignore its shortcut, so closing any of the menus enables
        // all three entries again.
        connect(menu, &QMenu::aboutToHide, this, &ToolMenus::enableAll);
    }

    connect(mnuEditFind, &QAction::triggered, this, &ToolMenus::find);
    connect(mnuEditCopyPage, &QAction::triggered, this, &ToolMenus::copyPage);
    connect(mnuViewRank, &QAction::triggered, this, &ToolMenus::rank);
    connect(mnuViewCompare, &QAction::triggered, this, &ToolMenus::compare);
}

void ToolMenus::updateActions()
{
    mnuEditCopyPage->setEnabled(canCopyPage());
    mnuViewCompare->setEnabled(canCompare());
    mnuViewRank->setEnabled(rankableField() != nullptr);
}

void ToolMenus::enableAll()
{
    for (QAction *action : {mnuEditCopyPage, mnuViewRank, mnuViewCompare})
        action->setEnabled(true);
}

void ToolMenus::showContextMenu(const QPoint &pos)
{
    QTreeWidget *list = &m_window.list;
    // A right-click on a row makes that row current before the entries are judged; a click on
    // empty space leaves the current row as it is.
    if (QTreeWidgetItem *row = list->itemAt(pos))
        list->setCurrentItem(row);
    updateActions();
    // The position arrives in viewport coordinates, as itemAt expects, and is mapped from the
    // viewport to place the popup.
    mnuInfoContext->popup(list->viewport()->mapToGlobal(pos));
}

QTreeWidgetItem *ToolMenus::selectedNode() const
{
    const QList<QTreeWidgetItem *> selected = m_window.tree.selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

QTreeWidgetItem *ToolMenus::nodeOfId(const QVariant &id) const
{
    // Tags are compared as strings, so a number and the same digits stored as text match; with no
    // match the result is null and the caller ignores the choice.
    const QString wanted = id.toString();
    QTreeWidget *tree = &m_window.tree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = tree->topLevelItem(i);
        if (node->data(0, CountryList::TagRole).toString() == wanted)
            return node;
    }
    return nullptr;
}

bool ToolMenus::canCopyPage() const
{
    // Visibility is judged relative to the form rather than the screen, so the answer does not
    // change while the window is minimised.
    const bool rows = m_window.list.isVisibleTo(&m_window.form) && m_window.list.topLevelItemCount() > 0;
    const bool picture = m_window.picture.isVisibleTo(&m_window.form) && !m_window.pictureLabel.pixmap().isNull();
    return rows || picture;
}

QString ToolMenus::pageHeading() const
{
    QTreeWidgetItem *node = selectedNode();
    // With no country selected, the heading is only a source line built without an edition.
    if (!node)
        return DataEdition::sourceLine(QString());
    qint32 id = 0;
    QString edition;
    // A tag that is no Id leaves the edition unnamed; the rows still copy.
    if (trapErrors([&] { id = countryIdFromTag(node->data(0, CountryList::TagRole), node->text(0)); },
                   [](const AppError &) {}))
        edition = DataEdition::read(m_globals.DatabasePath(), id);
    // The country's shown name and the source line are separated by a tab, like the rows below
    // them.
    return node->text(0) + QLatin1Char('\t') + DataEdition::sourceLine(edition);
}

// Compare needs a selected country and at least two tabs in both the strip and the template, that
// is, one row tab besides the picture.
bool ToolMenus::canCompare() const
{
    // Only the tabs before the picture tab have rows to set side by side.
    return selectedNode() && m_window.tabStrip.count() > 1 && m_window.tabs.Count() > 1;
}

std::shared_ptr<clsFieldEl> ToolMenus::rankableField() const
{
    const TabStrip &tabs = m_window.tabStrip;
    const int tab = tabs.selectedIndex();
    const QTreeWidget &list = m_window.list;
    const QList<QTreeWidgetItem *> rows = list.selectedItems();
    // The picture tab shows no rows.
    if (!selectedNode() || rows.isEmpty() || tab < 1 || tab >= tabs.count() || tab > m_window.tabs.Count())
        return nullptr;
    // Tabs count from 1, and the strip's last tab is excluded; the selected row's position in the
    // list picks the field within that tab's fields.
    const auto field = fieldOfRow(*m_window.tabs.Item(tab)->Fields(), list.indexOfTopLevelItem(rows.first()));
    // The type as the page read it: a row whose value could not be read has none.
    const QVariant type = rows.first()->data(0, CountryPage::TypeRole);
    if (!field || !type.isValid())
        return nullptr;
    // Only a row whose stored type DaoType counts as a number is ranked; any other row gives null
    // and leaves the entry greyed.
    return DaoType::isNumber(type.toInt()) ? field : nullptr;
}

const CountryFinder &ToolMenus::finder()
{
    // While nothing in the tree has changed, the finder built last time is returned as it is.
    if (!m_finderStale)
        return m_finder;
    // Both name tables are read again from the database on every rebuild and are looked up by the
    // node's tag.
    const QHash<QString, QString> longNames = readLongNames(m_globals.DatabasePath());
    const QHash<QString, QList<LocalNameEntry>> localNames = readAllLocalNames(m_globals.DatabasePath());
    QTreeWidget *tree = &m_window.tree;
    QList<CountryFinder::Names> names;
    m_names.clear();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *node = tree->topLevelItem(i);
        const QString id = node->data(0, CountryList::TagRole).toString();
        m_names.append(node->text(0));
        QString other = longNames.value(id);
        // Under a name in the reader's language, the database's own still finds it.
        const QString own = node->data(0, CountryList::OwnNameRole).toString();
        // Example: a node shown under a reader's-language name, with own name X and long name Y,
        // can also be found under "X; Y".
        if (!own.isEmpty())
            other = own + QStringLiteral("; ") + other;
        names.append({node->text(0), other, localNames.value(id)});
    }
    // The position of each entry in names and in m_names is the node's top-level row; find and
    // compare pass the picked index straight to topLevelItem.
    m_finder = CountryFinder(names);
    m_finderStale = false;
    return m_finder;
}

void ToolMenus::showCountry(QTreeWidgetItem *node)
{
    QTreeWidget *tree = &m_window.tree;
    {
        // The page is built once, below, as for a click.
        const QSignalBlocker quiet(tree);
        tree->setCurrentItem(node);
    }
    tree->scrollToItem(node);
    // The page is built here directly, because the blocked signals cannot have asked for it.
    m_window.buildPage(node);
}

void ToolMenus::find()
{
    trapped(m_globals, QStringLiteral("mnuEditFind_Click"), [this] {
        const CountryFinder &countries = finder();
        // pick gives the index in m_names of the chosen country, or nothing when the dialog is
        // cancelled.
        const std::optional<qsizetype> picked =
                frmFind::pick(&m_window.form, m_platform.modal, tr("Find"), countries, m_names);
        if (picked)
            showCountry(m_window.tree.topLevelItem(int(*picked)));
    });
}

void ToolMenus::copyPage()
{
    // The shortcut reaches this handler even when the menu showed the entry greyed, so the test is
    // made again.
    if (!canCopyPage())
        return;
    // The first line names the country and where the facts come from.
    QStringList lines{pageHeading()};
    QTreeWidget *list = &m_window.list;
    if (!list->isVisibleTo(&m_window.form)) {
        // The picture tab: the picture, with that line as its text.
        auto *data = new QMimeData;
        // The clipboard takes ownership of the QMimeData it is given, so it is not deleted here.
        data->setImageData(m_window.pictureLabel.pixmap().toImage());
        data->setText(lines.first());
        QGuiApplication::clipboard()->setMimeData(data);
        return;
    }
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        lines.append(pageRowText(*list->topLevelItem(i)));
    // Example: a page of two rows gives three lines: the heading, then each row as
    // Field<TAB>Value.
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void ToolMenus::rank()
{
    trapped(m_globals, QStringLiteral("mnuViewRank_Click"), [this] {
        const auto field = rankableField();
        if (!field)
            return;
        // The ranking is read with the names the list currently shows.
        FieldRanking ranking = FieldRanking::read(m_globals.DatabasePath(), *field, rankingAlongside,
                                                  m_globals.Naming().shownNames());
        const QVariant currentTag = selectedNode()->data(0, CountryList::TagRole);
        // countryIdFromTag throws for a tag that is no Id; trapped then reports the error and no
        // window opens.
        const qint32 currentId = countryIdFromTag(currentTag, selectedNode()->text(0));
        auto *window = new frmRank(field->Name, std::move(ranking), currentTag, &m_window.form);
        // The export keeps the Id of the country that was selected when the window opened,
        // whatever is selected later.
        connect(window, &frmRank::exportRequested, this, [this, window, name = field->Name, currentId] {
            WindowExports::exportRanking(window, m_platform, m_globals, name, window->ranking(), currentId);
        });
        connect(window, &frmRank::countryChosen, this, [this](const QVariant &id) {
            // A country chosen in the window that has no node in the tree is ignored.
            if (QTreeWidgetItem *node = nodeOfId(id)) {
                showCountry(node);
                m_window.form.activateWindow();
            }
        });
        // rankOpened lets others work with the new window before it is shown.
        emit rankOpened(window);
        window->show();
    });
}

void ToolMenus::compare()
{
    // Ctrl+M reaches this handler even while the entry would be greyed, so the test is made again
    // here.
    if (!canCompare())
        return;
    QTreeWidgetItem *first = selectedNode();
    trapped(m_globals, QStringLiteral("mnuViewCompare_Click"), [this, first] {
        // The first country's Id is read before the picker opens, so a bad tag is reported without
        // any dialog being shown.
        const qint32 firstId = countryIdFromTag(first->data(0, CountryList::TagRole), first->text(0));
        const CountryFinder &countries = finder();
        const std::optional<qsizetype> picked = frmFind::pick(
                &m_window.form, m_platform.modal, tr("Compare %1 With").arg(first->text(0)), countries, m_names);
        if (!picked)
            return;
        QTreeWidgetItem *second = m_window.tree.topLevelItem(int(*picked));
        const qint32 secondId = countryIdFromTag(second->data(0, CountryList::TagRole), second->text(0));

        // The picture tab has no rows to set side by side.
        const int listTabs = std::min<int>(m_window.tabStrip.count(), m_window.tabs.Count()) - 1;
        // Example: a strip of 5 tabs and 6 template entries gives listTabs 4, with captions for
        // tabs 1 to 4.
        QStringList captions;
        for (int tab = 1; tab <= listTabs; ++tab)
            captions.append(m_window.tabStrip.caption(tab));
        // The comparison opens on the tab on show when that is a row tab; otherwise it falls back
        // to tab 1.
        const int shown = m_window.tabStrip.selectedIndex();
        // Each call reads both countries' pages for one tab, using the strip's tab count captured
        // when the window was made.
        auto rowsOfTab = [this, firstId, secondId,
                          tabCount = m_window.tabStrip.count()](int tab) -> std::optional<QList<ComparedRow>> {
            const PageSource source{m_globals.AppFolder(), m_globals.DatabasePath()};
            const PageContent one = readPageContent(source, firstId, tab, tabCount, m_window.tabs);
            const PageContent other = readPageContent(source, secondId, tab, tabCount, m_window.tabs);
            // One box for what went wrong, as the page shows one for a
            // failing read; the rows read before it stay.
            for (const PageContent *page : {&one, &other}) {
                if (!page->errors.isEmpty()) {
                    const PageError &error = page->errors.first();
                    m_globals.ReportError(error.number, error.description, QStringLiteral("frmCompare"),
                                          error.procedure);
                    // Only the first error of the first page that failed is reported, so one call
                    // shows at most one box.
                    break;
                }
            }
            return comparePages(one, other);
        };
        auto *window = new frmCompare(first->text(0), second->text(0), captions,
                                      shown >= 1 && shown <= listTabs ? shown : 1, rowsOfTab, m_window.images,
                                      &m_window.form);
        // Names, Ids, captions and tab count are captured by value, so the export uses what held
        // when the window opened.
        connect(window, &frmCompare::exportRequested, this,
                [this, window, captions, tabCount = m_window.tabStrip.count(),
                 one = WindowExports::Country{first->text(0), firstId},
                 other = WindowExports::Country{second->text(0), secondId}] {
                    WindowExports::exportComparison(window, m_platform, m_globals, one, other, captions, tabCount,
                                                    m_window.tabs);
                });
        window->show();
    });
}
