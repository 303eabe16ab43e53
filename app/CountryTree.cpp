/*
 * The country tree maps nodes to country Ids by their tag and finds the selected node or the node
 * of an Id. A choice made by key, typed text or select is reported through keyChosen. select moves
 * the current item with the tree's own signals blocked and then emits keyChosen once.
 */
#include "app/CountryTree.h"

#include "core/data/CountryId.h"
#include "core/errors/AppError.h"

#include <QKeyEvent>
#include <QSignalBlocker>

CountryTree::CountryTree(QWidget *parent) : HoverTree(parent) {}

qint32 CountryTree::idOf(const QTreeWidgetItem &node)
{
    // Throws AppError when the tag gives no Id; the callers here catch it.
    return countryIdFromTag(node.data(0, TagRole), node.text(0));
}

QTreeWidgetItem *CountryTree::selectedNode() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    // Only the first selected node counts; nullptr when nothing is selected.
    return selected.isEmpty() ? nullptr : selected.first();
}

QString CountryTree::selectedName() const
{
    const QTreeWidgetItem *node = selectedNode();
    return node ? node->text(0) : QString();
}

std::optional<qint32> CountryTree::selectedId() const
{
    const QTreeWidgetItem *node = selectedNode();
    if (!node)
        return std::nullopt;
    return idOf(*node);
}

QTreeWidgetItem *CountryTree::nodeOfId(qint32 id) const
{
    // A linear scan of the top-level nodes; the first node with the Id wins.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = topLevelItem(i);
        try {
            if (idOf(*node) == id)
                return node;
        } catch (const AppError &) {
            // A node without an Id is no country's node.
        }
    }
    return nullptr;
}

bool CountryTree::select(qint32 id)
{
    QTreeWidgetItem *node = nodeOfId(id);
    if (node)
        select(node);
    return node != nullptr;
}

void CountryTree::select(QTreeWidgetItem *node)
{
    {
        // The page is built once, on the report below, as for a click.
        const QSignalBlocker quiet(this);
        setCurrentItem(node);
    }
    scrollToItem(node);
    emit keyChosen(node);
}

bool CountryTree::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool page = key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp;
        // Ctrl with PageDown or PageUp, ignoring the keypad flag: keypad PageDown with Ctrl
        // matches, while Shift+Ctrl does not.
        if (page && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            // The key comes to keyPressEvent instead of a shortcut.
            event->accept();
            return true;
        }
    }
    return HoverTree::event(event);
}

void CountryTree::keyPressEvent(QKeyEvent *event)
{
    const QTreeWidgetItem *before = currentItem();
    HoverTree::keyPressEvent(event);
    // keyChosen is emitted only when the key moved the current item to a different, non-null node.
    reportMoveFrom(before);
}

void CountryTree::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed text searches the tree as typed keys do.
    const QTreeWidgetItem *before = currentItem();
    HoverTree::inputMethodEvent(event);
    reportMoveFrom(before);
}

void CountryTree::reportMoveFrom(const QTreeWidgetItem *before)
{
    QTreeWidgetItem *now = currentItem();
    if (now && now != before)
        emit keyChosen(now);
}
