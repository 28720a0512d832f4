// CurveMarkersModel: the item model behind a curve window's marker selector: a fixed tree (all markers, five
// groups, the switchable controller and monitoring display categories) with check boxes. Checking a node checks
// its subtree, a parent shows the state of its children (partially checked when they differ), and each change
// of a category's state is announced with its category number. It loads the default selection or a stored one
// and gives the selection back as category sets or as the identifier names under which it is stored.
// GUI thread only.
#pragma once

#include <QAbstractItemModel>
#include <QSet>
#include <QStringList>

class CurveMarkersItem;

class CurveMarkersModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit CurveMarkersModel(QObject* pParent = nullptr);
    ~CurveMarkersModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // (Re)builds the tree, with the category labels in the current language; every node unchecked.
    void buildMarkerTree();
    // Checks the default categories and nothing else.
    void loadDefaultConfig();
    // Checks exactly the categories whose stored identifier name is in markers.
    void setCheckedMarkers(const QStringList& markers);
    // Add the checked controller (monitoring) categories to the set.
    void getCheckedCtrlMarkersSet(QSet<int>& categories) const;
    void getCheckedMntrMarkersSet(QSet<int>& categories) const;
    // The stored names of the checked categories: the controller ones, then the monitoring ones.
    QStringList getCheckedMarkers() const;

    // The two propagation steps of setData: down to the subtree of index, up through the parents of pItem.
    bool setChildrenData(const QModelIndex& index, const QVariant& value, int role);
    bool updateParentCheckState(CurveMarkersItem* pItem, const QModelIndex& index);

signals:
    void sg_ctrlItemStateChange(int, Qt::CheckState);
    void sg_mntrItemStateChange(int, Qt::CheckState);

private:
    CurveMarkersItem* itemOf(const QModelIndex& index) const;
    void setItemCheckState(CurveMarkersItem* pItem, const QModelIndex& index, int iState);
    // The state a category node takes when loading: checked when isChecked holds for it.
    template <typename Predicate>
    void loadCheckStates(Predicate isChecked);
    void collectChecked(const CurveMarkersItem* pItem, int iKind, QSet<int>& categories) const;
    QString itemText(const CurveMarkersItem* pItem) const;

    CurveMarkersItem* m_pRootItem = nullptr;
    bool m_bAllEnabled = false;
};
