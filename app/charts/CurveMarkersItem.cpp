/*
 * Keeps the parent links and the ownership of the marker tree: deleting a node deletes its whole
 * subtree.
 */
#include "charts/CurveMarkersItem.h"

CurveMarkersItem::CurveMarkersItem(int iKind, int iId, CurveMarkersItem* pParent)
    : m_pParentItem(pParent), m_iKind(iKind), m_iId(iId)
{
}

CurveMarkersItem::~CurveMarkersItem()
{
    qDeleteAll(m_childItems);
}

CurveMarkersItem* CurveMarkersItem::child(int iRow) const
{
    return iRow >= 0 && iRow < m_childItems.size() ? m_childItems.at(iRow) : nullptr;
}

int CurveMarkersItem::childCount() const
{
    return m_childItems.size();
}

int CurveMarkersItem::row() const
{
    // Searches the parent's list, so a node not yet appended there gets -1.
    return m_pParentItem ? m_pParentItem->m_childItems.indexOf(const_cast<CurveMarkersItem*>(this)) : 0;
}

void CurveMarkersItem::appendChild(CurveMarkersItem* pChild)
{
    m_childItems.append(pChild);
}
