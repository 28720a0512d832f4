// FiltersListModel: a flat, one-column, read-only item model showing a list of texts, one per row.
// Loop thread only.
#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QString>

class FiltersListModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit FiltersListModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<QString> qlFilters;
    // The texts shown, one per row.
    QList<QString> qlFilterNames;
};
