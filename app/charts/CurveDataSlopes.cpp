#include "charts/CurveData.h"

void CurveData::activeSlopeMarker(eCurveType type, int step, bool bactive)
{
    activeSlopeMarker(type, step, bactive, true);
}

void CurveData::activeSlopeMarker(eCurveType type, int step, bool bactive, bool updateQwt)
{
    Q_UNUSED(type)
    Q_UNUSED(step)
    Q_UNUSED(bactive)
    Q_UNUSED(updateQwt)
}

void CurveData::activeSlopeMarker(bool bactive)
{
    activeSlopeMarker(bactive, true);
}

void CurveData::activeSlopeMarker(bool bactive, bool updateQwt)
{
    Q_UNUSED(bactive)
    Q_UNUSED(updateQwt)
}

void CurveData::resetSlope(eCurveType type)
{
    Q_UNUSED(type)
}

void CurveData::setCtrlMarkerVisibility(Enum_DisplayCurveCtrlMarker eType, bool bVisible)
{
    Q_UNUSED(eType)
    Q_UNUSED(bVisible)
}

void CurveData::setMntrMarkerVisibility(Enum_DisplayCurveMntrMarker eType, bool bVisible)
{
    Q_UNUSED(eType)
    Q_UNUSED(bVisible)
}

void CurveData::applyMarkersVisibility()
{
}

void CurveData::getCtrlMarkersDisplayTypes(QSet<int>& types, eCurveType type)
{
    Q_UNUSED(types)
    Q_UNUSED(type)
}

void CurveData::getMntrMarkersDisplayTypes(QSet<int>& types, eCurveType type)
{
    Q_UNUSED(types)
    Q_UNUSED(type)
}
