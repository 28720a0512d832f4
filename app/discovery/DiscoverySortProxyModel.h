// DiscoverySortProxyModel: the sort of the discovery table: the address column compares the four parts of a
// dotted address as numbers (a part that is not a number counts as 0), the other columns their texts.
// GUI thread only.
#pragma once

#include <QSortFilterProxyModel>

class DiscoverySortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit DiscoverySortProxyModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
