#pragma once

#include "toolkit/HoverTree.h"

// The tree of countries. Besides a click on a node (itemClicked), the user
// picks a country with the arrow keys or by typing the start of its name;
// those report `keyChosen`. Anything else that moves the current node (the
// tree taking the focus, the program refilling it) is no choice and reports
// nothing. Ctrl+PgDn and Ctrl+PgUp move through the countries here, before
// the window's shortcuts for the next and previous tab can take them.
class CountryTree : public HoverTree
{
    Q_OBJECT
public:
    explicit CountryTree(QWidget *parent = nullptr);

signals:
    void keyChosen(QTreeWidgetItem *node);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void reportMoveFrom(const QTreeWidgetItem *before);
};
