// DiscoveryTableView: the table of the controllers found by a scan, over a DiscoverySortProxyModel over its source
// model (owned; a DiscoveryTableModel unless replaced). The action column is drawn as buttons; its clicks and
// the clicks on any cell leave the view with the index of the source model, so that they name the right device
// after sorting. The list starts unsorted, in arrival order.
// GUI thread only.
#pragma once

#include <QModelIndex>
#include <QTableView>

class QAbstractItemModel;
class DiscoverySortProxyModel;

class DiscoveryTableView : public QTableView {
    Q_OBJECT

public:
    explicit DiscoveryTableView(QWidget* parent = nullptr);
    ~DiscoveryTableView() override;

    // Keeps the model as source model (deleting the one it held) and shows it through a new sort proxy.
    void setSourceModel(QAbstractItemModel* model);
    QAbstractItemModel* sourceModel() const { return m_pSourceModel; }
    DiscoverySortProxyModel* proxyModel() const { return m_pProxy; }
    // The header font of the source model (a DiscoveryTableModel).
    void setHeaderFont(const QFont& font);
    // An index of the proxy as an index of the source model.
    QModelIndex convertIndex(const QModelIndex& index) const;

signals:
    void sg_actionTriggered(QModelIndex index);
    void sg_cellClicked(QModelIndex index);

public slots:
    void onActionTriggered(QModelIndex index);
    void onCellClicked(QModelIndex index);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    QAbstractItemModel* m_pSourceModel = nullptr;
    DiscoverySortProxyModel* m_pProxy = nullptr;
};
