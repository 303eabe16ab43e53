#pragma once

#include "toolkit/HoverTree.h"

#include <optional>

// The tree of countries, and the one owner of which country is selected.
// Besides a click on a node (itemClicked), the user picks a country with the
// arrow keys or by typing the start of its name; those report `keyChosen`, as
// `select` does for a country chosen in another window. Anything else that
// moves the current node (the tree taking the focus, the program refilling
// it) is no choice and reports nothing. Ctrl+PgDn and Ctrl+PgUp move through
// the countries here, before the window's shortcuts for the next and previous
// tab can take them.
class CountryTree : public HoverTree
{
    Q_OBJECT
public:
    // The role under which a node keeps its tag, the country's Id.
    static constexpr int TagRole = Qt::UserRole;

    explicit CountryTree(QWidget *parent = nullptr);

    // The node's Id by the one rule for tags (countryIdFromTag): throws
    // AppError, naming the node, for a tag that is no 32-bit Id.
    static qint32 idOf(const QTreeWidgetItem &node);

    QTreeWidgetItem *selectedNode() const;
    // The selected country's name, or empty when none is selected.
    QString selectedName() const;
    // Nothing when no country is selected; throws as idOf does.
    std::optional<qint32> selectedId() const;
    // The node whose tag is this Id, or null.
    QTreeWidgetItem *nodeOfId(qint32 id) const;
    // Selects the node and shows it, then reports it as chosen, so that its
    // page is built once, as for a click. False when there is no such node.
    bool select(qint32 id);
    void select(QTreeWidgetItem *node);

signals:
    void keyChosen(QTreeWidgetItem *node);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void reportMoveFrom(const QTreeWidgetItem *before);
};
