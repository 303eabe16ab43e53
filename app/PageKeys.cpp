#include "app/PageKeys.h"

#include "app/PageRowText.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/HoverTree.h"
#include "toolkit/TabStrip.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

PageKeys::PageKeys(Window window) : QObject(&window.form), m_window(window)
{
    // Ctrl+C in the list copies the selected row as "Field<TAB>Value".
    auto *copyRow = new QAction(tr("&Copy"), &m_window.list);
    copyRow->setObjectName(QStringLiteral("actCopyRow"));
    copyRow->setShortcut(QKeySequence::Copy);
    copyRow->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_window.list.addAction(copyRow);
    connect(copyRow, &QAction::triggered, this, &PageKeys::copySelectedRow);

    // Enter opens what a double-click opens: on a row its whole value, on
    // the picture its full size. Each key works only where its control has
    // the focus; the menu entries act on the selected row or the picture.
    const QList<QKeySequence> enter{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    mnuViewValue = new QAction(tr("Whole &Value"), this);
    mnuViewValue->setObjectName(QStringLiteral("mnuViewValue"));
    mnuViewValue->setShortcuts(enter);
    mnuViewValue->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_window.list.addAction(mnuViewValue);
    connect(mnuViewValue, &QAction::triggered, this, &PageKeys::showValueOfCurrentRow);

    mnuViewPicture = new QAction(tr("Full-Size &Picture"), this);
    mnuViewPicture->setObjectName(QStringLiteral("mnuViewPicture"));
    mnuViewPicture->setShortcuts(enter);
    mnuViewPicture->setShortcutContext(Qt::WidgetShortcut);
    m_window.picture.addAction(mnuViewPicture);
    connect(mnuViewPicture, &QAction::triggered, this, &PageKeys::pictureWanted);

    // The next and previous tab, wrapping round, from anywhere in the window;
    // in the tree, Ctrl+PgDn and Ctrl+PgUp stay the tree's own keys.
    mnuViewNextTab = new QAction(tr("&Next Tab"), this);
    mnuViewNextTab->setObjectName(QStringLiteral("mnuViewNextTab"));
    mnuViewNextTab->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    connect(mnuViewNextTab, &QAction::triggered, this, [this] { stepTab(1); });

    mnuViewPreviousTab = new QAction(tr("P&revious Tab"), this);
    mnuViewPreviousTab->setObjectName(QStringLiteral("mnuViewPreviousTab"));
    // Shift+Tab arrives as Backtab.
    mnuViewPreviousTab->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                      QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    connect(mnuViewPreviousTab, &QAction::triggered, this, [this] { stepTab(-1); });

    // The window itself carries these keys, as it carries F5.
    m_window.form.addAction(mnuViewNextTab);
    m_window.form.addAction(mnuViewPreviousTab);
}

void PageKeys::copySelectedRow()
{
    const QList<QTreeWidgetItem *> selected = m_window.list.selectedItems();
    if (selected.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(pageRowText(*selected.first()));
}

void PageKeys::showValueOfCurrentRow()
{
    HoverTree &list = m_window.list;
    // On the picture tab the hidden list may hold rows; none is on show.
    if (list.isHidden())
        return;
    // The row the keys have reached is the one meant, whether or not it is
    // selected yet (the list makes a row current on taking the focus).
    if (QTreeWidgetItem *row = list.currentItem())
        list.setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit valueWanted();
}

void PageKeys::stepTab(int step)
{
    TabStrip &tabs = m_window.tabs;
    const int count = tabs.count();
    if (count == 0)
        return;
    const int current = tabs.selectedIndex() - 1;
    // Selecting the tab builds its page as a click on it does.
    tabs.setSelectedIndex((current + step + count) % count + 1);
}
