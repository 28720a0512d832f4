/*
 * Serves a list of texts as a flat model: index accepts top-level cells of column 0, and parent is
 * invalid throughout, so no row has children.
 */
#include "filtermenus/FiltersListModel.h"

FiltersListModel::FiltersListModel(QObject* parent) : QAbstractItemModel(parent) {}

QModelIndex FiltersListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= qlFilterNames.size())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex FiltersListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int FiltersListModel::rowCount(const QModelIndex& parent) const
{
    // Zero below a valid parent keeps a view from finding the whole list again under each row.
    return parent.isValid() ? 0 : qlFilterNames.size();
}

int FiltersListModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant FiltersListModel::data(const QModelIndex& index, int role) const
{
    // An index can outlive its row, so the upper bound is tested again.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= qlFilterNames.size())
        return QVariant();
    return qlFilterNames.at(index.row());
}

QVariant FiltersListModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

#include "moc_FiltersListModel.cpp"
