#include "app/CountryTree.h"

CountryTree::CountryTree(QWidget *parent) : HoverTree(parent)
{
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
