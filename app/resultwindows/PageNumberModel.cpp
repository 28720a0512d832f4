/*
 * Computes combo entries on demand from one stored count: setPageCount resets attached views, and
 * match answers an exact page-index lookup by arithmetic, leaving other searches to Qt's row scan.
 */
#include "resultwindows/PageNumberModel.h"

#include <algorithm>

PageNumberModel::PageNumberModel(QObject* parent) : QAbstractListModel(parent) {}

void PageNumberModel::setPageCount(int count)
{
    beginResetModel();
    itsPageCount = std::max(0, count);
    endResetModel();
}

int PageNumberModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : itsPageCount;
}

QVariant PageNumberModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= itsPageCount)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::number(index.row() + 1);
    case Qt::UserRole:
        return index.row();
    default:
        return QVariant();
    }
}

QModelIndexList PageNumberModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                       Qt::MatchFlags flags) const
{
    // A combo's findData passes these flags by default; MatchWrap is masked out below because a
    // search from row 0 covers the whole list anyway.
    const Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    const bool byIndex = role == Qt::UserRole && value.type() == QVariant::Int && (flags & ~Qt::MatchWrap) == exact
                         && hits == 1 && start.row() == 0 && !start.parent().isValid();
    if (!byIndex)
        return QAbstractListModel::match(start, role, value, hits, flags);
    const int page = value.toInt();
    // With 10 pages, 9 is found; 10 or -1 gives an empty list, which findData reports as -1.
    if (page < 0 || page >= itsPageCount)
        return QModelIndexList();
    return QModelIndexList{index(page, 0)};
}
