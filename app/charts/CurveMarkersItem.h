// CurveMarkersItem: one node of the marker tree of a curve window: the invisible root, the all-markers node, a
// group, or a controller or monitoring display category, with its check state. A node owns its children.
// GUI thread only.
#pragma once

#include <QList>

class CurveMarkersItem {
public:
    enum Kind : int { KIND_ROOT = 1, KIND_ALL = 2, KIND_GROUP = 3, KIND_CTRL_CATEGORY = 4, KIND_MNTR_CATEGORY = 5 };

    // iId: -1 for the root and the all-markers node, the group number for a group, the category for the others.
    CurveMarkersItem(int iKind, int iId, CurveMarkersItem* pParent = nullptr);
    ~CurveMarkersItem();
    CurveMarkersItem(const CurveMarkersItem&) = delete;
    CurveMarkersItem& operator=(const CurveMarkersItem&) = delete;

    // The child at row, null out of range.
    CurveMarkersItem* child(int iRow) const;
    int childCount() const;
    int columnCount() const { return 1; }
    CurveMarkersItem* parentItem() const { return m_pParentItem; }
    // The index in the parent's children; 0 for the root.
    int row() const;
    void appendChild(CurveMarkersItem* pChild);

    // Qt::CheckState as an int: 0 unchecked, 1 partially checked, 2 checked.
    int checkState() const { return m_iCheckState; }
    void setCheckState(int iState) { m_iCheckState = iState; }
    int kind() const { return m_iKind; }
    int id() const { return m_iId; }
    bool isDisabled() const { return m_bDisabled; }

private:
    QList<CurveMarkersItem*> m_childItems;
    CurveMarkersItem* m_pParentItem;
    int m_iCheckState = 0;
    int m_iKind;
    int m_iId;
    bool m_bDisabled = false;
};
