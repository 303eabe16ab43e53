/*
 * Presents a FieldRanking as a four-column table and reorders it in place when a view sorts. The
 * model holds the ranking itself, so ranking() and country() return rows in the order shown. Cell
 * texts come from the ranking (value), FigureWords (words) and ShownText (shortened display),
 * while accessible and copied texts use the whole strings. Sorting permutes the ranking's
 * countries and moves persistent indexes along with them.
 */
#include "dialogs/RankModel.h"

#include "core/data/DaoType.h"
#include "core/numbers/FigureWords.h"
#include "toolkit/ShownText.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

RankModel::RankModel(FieldRanking ranking, QObject *parent)
    : QAbstractTableModel(parent), m_ranking(std::move(ranking))
{
}

void RankModel::setRanking(FieldRanking ranking)
{
    // A full reset, since the row count and every cell may change.
    beginResetModel();
    m_ranking = std::move(ranking);
    endResetModel();
}

QString RankModel::valueText(int row) const
{
    return m_ranking.text(country(row));
}

QString RankModel::wordsText(int row) const
{
    const RankedCountry &shown = country(row);
    // Only ranked values: a value too small for the page's decimals
    // ("<0.001") has no figure to put in words either.
    if (shown.rank <= 0 || shown.stored.typeId() == QMetaType::QString)
        return {};
    return FigureWords(m_ranking.trailer(), shown.type == DaoType::Currency).text(shown.value, 4);
}

int RankModel::rowOfId(const QVariant &id) const
{
    const QString wanted = id.toString();
    // Ids are compared as strings, so an id stored as a number matches the same id given as text;
    // the search is linear in the row count.
    for (qsizetype i = 0; i < m_ranking.countries().size(); ++i) {
        if (m_ranking.countries().at(i).id.toString() == wanted)
            return int(i);
    }
    return -1;
}

QString RankModel::rankText(int row) const
{
    const int rank = m_ranking.countries().at(row).rank;
    // Unranked rows show an empty rank.
    return rank > 0 ? QString::number(rank) : QString();
}

QString RankModel::line(int row) const
{
    // An unranked row starts with a tab, and the value is trimmed of padding.
    return rankText(row) + QLatin1Char('\t') + country(row).name + QLatin1Char('\t') + valueText(row).trimmed();
}

int RankModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(m_ranking.countries().size());
}

int RankModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RankModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ranking.countries().size())
        return {};
    // Only the rank column is right-aligned; alignment in the other columns is left to the view.
    if (role == Qt::TextAlignmentRole && index.column() == RankColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // A screen reader reads the whole texts.
    const bool whole = role == Qt::AccessibleTextRole;
    // Any role other than display and accessible text gives nothing.
    if (role != Qt::DisplayRole && !whole)
        return {};
    switch (index.column()) {
    case RankColumn:
        return rankText(index.row());
    // Copying takes the whole texts (line()); the cells show what fits.
    case CountryColumn:
        return whole ? country(index.row()).name : ShownText::bounded(country(index.row()).name);
    case ValueColumn:
        return whole ? valueText(index.row()) : ShownText::bounded(valueText(index.row()));
    case WordsColumn:
        // The words are not shortened for either role.
        return wordsText(index.row());
    default:
        return {};
    }
}

QVariant RankModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers have text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case RankColumn:
        return QCoreApplication::translate("RankModel", "Rank");
    case CountryColumn:
        return QCoreApplication::translate("RankModel", "Country");
    case ValueColumn:
        return QCoreApplication::translate("RankModel", "Value");
    case WordsColumn:
        return QCoreApplication::translate("RankModel", "In words");
    default:
        return {};
    }
}

void RankModel::sort(int column, Qt::SortOrder order)
{
    const bool ascending = order == Qt::AscendingOrder;
    const auto byName = [ascending](const RankedCountry &a, const RankedCountry &b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        return ascending ? c < 0 : c > 0;
    };
    // Rank 1 is the largest value: ascending ranks are descending values.
    const auto byRank = [ascending](const RankedCountry &a, const RankedCountry &b) {
        // Ranked rows come before unranked ones in either direction, so the unranked stay at the
        // end. Two unranked rows compare equal, and stable_sort keeps their order. Example: ranks
        // 2, 0, 1 sort ascending to 1, 2, 0 and descending to 2, 1, 0.
        if ((a.rank == 0) != (b.rank == 0))
            return b.rank == 0;
        if (a.rank == 0)
            return false;
        return ascending ? a.rank < b.rank : a.rank > b.rank;
    };
    // The value and words columns both sort by the number, not by their text, with the same rule
    // for unranked rows.
    const auto byValue = [ascending](const RankedCountry &a, const RankedCountry &b) {
        if ((a.rank == 0) != (b.rank == 0))
            return b.rank == 0;
        if (a.rank == 0)
            return false;
        return ascending ? a.value < b.value : a.value > b.value;
    };

    // This must come before any row moves, and layoutChanged must come after the persistent
    // indexes are updated, or views keep stale rows.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Sort positions, so that the selection and the current row can follow
    // their countries.
    QList<int> positions(m_ranking.countries().size());
    std::iota(positions.begin(), positions.end(), 0);
    // Adapts a comparator of countries to one of their positions.
    const auto by = [this](auto less) {
        return [this, less](int a, int b) {
            return less(m_ranking.countries().at(a), m_ranking.countries().at(b));
        };
    };
    switch (column) {
    case CountryColumn:
        std::stable_sort(positions.begin(), positions.end(), by(byName));
        break;
    case ValueColumn:
    case WordsColumn:
        std::stable_sort(positions.begin(), positions.end(), by(byValue));
        break;
    // The rank column, and any other column, sorts by rank.
    default:
        std::stable_sort(positions.begin(), positions.end(), by(byRank));
        break;
    }

    QList<RankedCountry> sorted;
    sorted.reserve(m_ranking.countries().size());
    QList<int> newRow(m_ranking.countries().size());
    // newRow maps each old row to its new one. Example: positions 2, 0, 1 put old row 2 first, so
    // newRow[2] = 0, newRow[0] = 1 and newRow[1] = 2.
    for (int i = 0; i < positions.size(); ++i) {
        sorted.append(std::move(m_ranking.countries()[positions.at(i)]));
        newRow[positions.at(i)] = i;
    }
    m_ranking.countries() = std::move(sorted);

    // Each persistent index, such as the selection or the current row, moves to its country's new
    // row in the same column.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &old : before)
        after.append(index(newRow.at(old.row()), old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
