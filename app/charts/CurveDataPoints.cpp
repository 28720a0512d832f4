#include "charts/CurveData.h"

void CurveData::displayData(int iPosition, int iDisplayedCurve)
{
    Q_UNUSED(iPosition)
    Q_UNUSED(iDisplayedCurve)
}

void CurveData::setCurvesWidth(int width)
{
    Q_UNUSED(width)
}

int CurveData::getCurveType(CurveItem* pItem) const
{
    Q_UNUSED(pItem)
    return kCurveSetSize;
}

int CurveData::getStepCurveType(CurveItem* pItem, const int& iStep) const
{
    Q_UNUSED(pItem)
    Q_UNUSED(iStep)
    return kCurveSetSize;
}

QPointF CurveData::getCurvePoint(int iIndex, eCurveType type, double& dX, double& dY)
{
    Q_UNUSED(iIndex)
    Q_UNUSED(type)
    return QPointF(dX, dY);
}

QPointF CurveData::getItemPoint(int iIndex, CurveItem* pItem, double& dX, double& dY)
{
    Q_UNUSED(iIndex)
    Q_UNUSED(pItem)
    return QPointF(dX, dY);
}

QStringList CurveData::getAxisTitles() const
{
    return QStringList();
}

QString CurveData::getComment() const
{
    return m_strComment;
}
