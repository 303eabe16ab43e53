#pragma once

#include <QList>
#include <QTreeWidget>

#include <memory>
#include <vector>

// Collects new top-level items and hands them to their tree in one go when
// the batch ends, however it ends: inserting items one by one into a shown
// tree costs a relayout each.
class TreeItemBatch
{
public:
    explicit TreeItemBatch(QTreeWidget &tree) : m_tree(tree) {}
    ~TreeItemBatch() { flush(); }
    TreeItemBatch(const TreeItemBatch &) = delete;
    TreeItemBatch &operator=(const TreeItemBatch &) = delete;

    QTreeWidgetItem *add(std::unique_ptr<QTreeWidgetItem> item)
    {
        m_items.push_back(std::move(item));
        return m_items.back().get();
    }

    void flush()
    {
        if (m_items.empty())
            return;
        QList<QTreeWidgetItem *> items;
        items.reserve(qsizetype(m_items.size()));
        for (auto &item : m_items)
            items.append(item.release());
        m_items.clear();
        m_tree.addTopLevelItems(items);
    }

private:
    QTreeWidget &m_tree;
    std::vector<std::unique_ptr<QTreeWidgetItem>> m_items;
};
