/*
 * Collects the view's selected rows, sorts them into top-to-bottom order rather than the order
 * they were selected in, and copies one line per row as the callback writes it.
 */
#include "toolkit/SelectionCopy.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QStringList>

#include <algorithm>

void copyLines(const QAbstractItemView &view, const std::function<QString(int row)> &line)
{
    QList<int> rows;
    for (const QModelIndex &index : view.selectionModel()->selectedRows())
        rows.append(index.row());
    // Nothing selected leaves the clipboard as it was.
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (int row : rows)
        lines.append(line(row));
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}
