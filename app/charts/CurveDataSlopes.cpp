// CurveData's slope markers and marker categories: forwards to the curve items of the curve set and of every
// step set, visited in ascending step order. The step map is only read; an unknown step or a missing item ends
// an operation without effect. Nothing is replotted here: the caller replots.
#include "charts/CurveData.h"

#include "charts/CurveItem.h"

namespace {

// Slope markers of a hidden curve are activated but not shown.
void activateSlopeOf(CurveItem* item, bool bactive, bool updateQwt)
{
    // The base class is named explicitly, so the visibility asked for is that of the plot item
    // itself. Switching off always hides the markers, whatever the state of the curve.
    item->setSlopeMarkersVisible(bactive && item->QwtPlotItem::isVisible());
    item->setSlopeMarkersActive(bactive, updateQwt);
}

} // namespace

void CurveData::activeSlopeMarker(eCurveType type, int step, bool bactive)
{
    // The short form asks for the update of the plot item as well.
    activeSlopeMarker(type, step, bactive, true);
}

void CurveData::activeSlopeMarker(eCurveType type, int step, bool bactive, bool updateQwt)
{
    // The range is tested before the type is used as an index, and the cast also refuses negative
    // values.
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(kCurveSetSize))
        return;
    CurveItem* item = nullptr;
    // Step -1 addresses the whole curve. Other numbers are looked up among the step sets, where a
    // slot may still be empty.
    if (step == -1) {
        item = m_pCurveItems[type];
    } else {
        const auto found = m_mapStepCurves.constFind(step);
        if (found == m_mapStepCurves.cend())
            return;
        item = found->pCurveItems[type];
    }
    if (item)
        activateSlopeOf(item, bactive, updateQwt);
}

void CurveData::activeSlopeMarker(bool bactive)
{
    activeSlopeMarker(bactive, true);
}

void CurveData::activeSlopeMarker(bool bactive, bool updateQwt)
{
    // Covers both levels, the whole curve first and then each step set, with the same rule for
    // hidden curves applied to each item on its own.
    for (CurveItem* item : m_pCurveItems)
        if (item)
            activateSlopeOf(item, bactive, updateQwt);
    for (auto step = m_mapStepCurves.cbegin(); step != m_mapStepCurves.cend(); ++step)
        for (CurveItem* item : step->pCurveItems)
            if (item)
                activateSlopeOf(item, bactive, updateQwt);
}

// Resets the marker on the whole curve only. The items of the step sets are not touched.
void CurveData::resetSlope(eCurveType type)
{
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(kCurveSetSize))
        return;
    if (CurveItem* item = m_pCurveItems[type])
        item->resetSlopeMarker();
}

// The one m_curveMarkers object serves all sets: it is called once for the whole curve and once
// per step, so that a marker category looks the same at both levels. A new step set has to be
// reached by these loops too.
void CurveData::setCtrlMarkerVisibility(Enum_DisplayCurveCtrlMarker eType, bool bVisible)
{
    m_curveMarkers.setCtrlMarkerVisibility(m_pCurveItems, eType, bVisible);
    for (auto step = m_mapStepCurves.begin(); step != m_mapStepCurves.end(); ++step)
        m_curveMarkers.setCtrlMarkerVisibility(step->pCurveItems, eType, bVisible);
}

void CurveData::setMntrMarkerVisibility(Enum_DisplayCurveMntrMarker eType, bool bVisible)
{
    m_curveMarkers.setMntrMarkerVisibility(m_pCurveItems, eType, bVisible);
    for (auto step = m_mapStepCurves.begin(); step != m_mapStepCurves.end(); ++step)
        m_curveMarkers.setMntrMarkerVisibility(step->pCurveItems, eType, bVisible);
}

// Hands every item set to m_curveMarkers again without naming a category or a state.
void CurveData::applyMarkersVisibility()
{
    m_curveMarkers.applyMarkersVisibility(m_pCurveItems);
    for (auto step = m_mapStepCurves.begin(); step != m_mapStepCurves.end(); ++step)
        m_curveMarkers.applyMarkersVisibility(step->pCurveItems);
}

// Collects into one set, so a category found in several steps appears once. The set is not cleared
// here, and what the caller already put in stays.
void CurveData::getCtrlMarkersDisplayTypes(QSet<int>& types, eCurveType type)
{
    CurveMarkers::getCtrlMarkersDisplayTypes(m_uiCtrlMarkers, m_iNbPoints, type, types);
    // A step without points has a set in the map but no marker arrays, because generateStepCurves
    // skips the allocation for it. Hence the null test before each read.
    for (auto step = m_mapStepCurves.cbegin(); step != m_mapStepCurves.cend(); ++step)
        if (step->piCtrlMarkers)
            CurveMarkers::getCtrlMarkersDisplayTypes(step->piCtrlMarkers, step->iNbPoints, type, types);
}

void CurveData::getMntrMarkersDisplayTypes(QSet<int>& types, eCurveType type)
{
    // Each marker array is passed with its own point count: m_iNbPoints belongs to the whole
    // curve, and a step array is only as long as the iNbPoints of its step.
    CurveMarkers::getMntrMarkersDisplayTypes(m_uiMntrMarkers, m_iNbPoints, type, types);
    for (auto step = m_mapStepCurves.cbegin(); step != m_mapStepCurves.cend(); ++step)
        if (step->piMntrMarkers)
            CurveMarkers::getMntrMarkersDisplayTypes(step->piMntrMarkers, step->iNbPoints, type, types);
}
