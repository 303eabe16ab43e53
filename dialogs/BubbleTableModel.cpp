/*
 * Serves the bubble chart's points as table rows: the name in column 0, the region in column 1,
 * then the across, up and size values from column 2 onward. Headers and number formatters come in
 * with the points through setPoints. A value's text is written only when a view asks for it, then
 * cached per row in m_written. setPoints and sort both reset that cache, because row positions
 * change.
 */
#include "dialogs/BubbleTableModel.h"

#include "core/data/readers/RegionReader.h"

#include <algorithm>

void BubbleTableModel::setPoints(QList<BubblePoint> points, QStringList headers, QList<NumberText> texts)
{
    beginResetModel();
    m_points = std::move(points);
    m_headers = std::move(headers);
    m_texts = std::move(texts);
    // One empty list per row; a row's list is sized only when its first figure is written.
    m_written = QList<QStringList>(m_points.size());
    endResetModel();
}

int BubbleTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_points.size());
}

int BubbleTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

std::optional<double> BubbleTableModel::value(const BubblePoint &point, int column) const
{
    // Column 2 gives x, 3 gives y, 4 gives size; the region column gives -1 and so no value.
    switch (column - FirstValueColumn) {
    case 0:
        return point.x;
    case 1:
        return point.y;
    case 2:
        return point.size;
    default:
        return std::nullopt;
    }
}

QVariant BubbleTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_points.size())
        return {};
    const BubblePoint &point = m_points.at(index.row());
    const int column = index.column();
    // Value columns align right even when their cell is empty.
    if (role == Qt::TextAlignmentRole && column >= FirstValueColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::UserRole) {
        // UserRole gives the raw number for value columns and the Id for names; the region column
        // gives an invalid QVariant.
        if (column == NameColumn)
            return point.id;
        const std::optional<double> number = value(point, column);
        return number ? QVariant(*number) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (column == NameColumn)
        return point.name;
    if (column < FirstValueColumn)
        return RegionReader::shownName(point.region);
    const std::optional<double> number = value(point, column);
    const qsizetype text = column - FirstValueColumn;
    // An empty cell when there is no value, no formatter for that slot, or an empty formatter, as
    // in the size slot with no size chosen.
    if (!number || text >= m_texts.size() || !m_texts.at(text))
        return QString();
    QStringList &written = m_written[index.row()];
    if (written.isEmpty())
        written.resize(m_texts.size());
    // An empty string marks a figure not yet written, so a formatter that returns an empty string
    // runs again on each request.
    if (written.at(text).isEmpty())
        written[text] = m_texts.at(text)(*number);
    return written.at(text);
}

QVariant BubbleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void BubbleTableModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const bool ascending = order == Qt::AscendingOrder;
    std::stable_sort(m_points.begin(), m_points.end(), [&](const BubblePoint &a, const BubblePoint &b) {
        // Names and shown region names compare without regard to case; descending order simply
        // flips the comparison.
        if (column == NameColumn || column < FirstValueColumn) {
            const int c = column == NameColumn ? a.name.compare(b.name, Qt::CaseInsensitive)
                                               : RegionReader::shownName(a.region).compare(
                                                       RegionReader::shownName(b.region), Qt::CaseInsensitive);
            return ascending ? c < 0 : c > 0;
        }
        // Countries without the value last either way.
        const std::optional<double> x = value(a, column);
        const std::optional<double> y = value(b, column);
        // Points without the value sort last in both directions: only a has it gives true, only b
        // gives false, neither gives false, and stable_sort keeps their order.
        if (!x || !y)
            return x.has_value() && !y.has_value();
        return ascending ? *x < *y : *x > *y;
    });
    // Cached texts belong to row positions that have just moved, so they are dropped.
    m_written = QList<QStringList>(m_points.size());
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
