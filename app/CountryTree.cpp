#include "app/CountryTree.h"

#include <QKeyEvent>

CountryTree::CountryTree(QWidget *parent) : HoverTree(parent) {}

bool CountryTree::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool page = key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp;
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
