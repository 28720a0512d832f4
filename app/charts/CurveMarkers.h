// CurveMarkers: the controller and monitoring markers of one result's curves. From the per-sample marker ids of
// a curve set (the 12 curve items of a result, or of one of its steps, by eCurveType; null where a type is not
// shown) it places one labelled marker per event and per curve item, registered in the item under the key
// "<identifier name>;<sample index>;<marker id>"; afterwards it shows and hides whole display categories,
// relabels the markers after a language change and answers which marker kinds apply to which curve type.
// Ids that lie outside the marker tables (a damaged or foreign stored curve) are skipped.
// A plain value held by its curve data; it keeps no pointer to curve items: each operation gets its curve set.
// The visibility of each category is stored, so that markers created later take it.
// GUI thread only.
#pragma once

#include "charts/CurveMarkerIds.h"
#include "curves/CurveType.h"

#include <QSet>
#include <QString>
#include <QStringList>

class CurveItem;
struct StepCurveData;

class CurveMarkers {
public:
    // Every category hidden. The first construction in the process sets up the shared marker tables.
    CurveMarkers();

    // The markers of one curve set from its two per-sample id arrays of iNbPoints entries.
    void generateCurveMarkers(uint* puiCtrlMarkers, uint* puiMntrMarkers, CurveItem** ppCurveItems, int iNbPoints);
    // The markers of one step curve set, from its own arrays, items and sample count.
    void generateStepCurveMarkers(StepCurveData& stepCurve);
    // Creates one marker on pCurveItem at the sample iIndex and registers it with its initial visibility.
    void createMarkerToCurve(CurveItem* pCurveItem, const QString& strLabel, const QString& strName, uint uiMarkerId,
                             bool bVisible, const int& iIndex);

    // Store a category's visibility and show or hide its markers on the curve set; the caller replots.
    void setCtrlMarkerVisibility(CurveItem** ppCurveItems, Enum_DisplayCurveCtrlMarker eCategory, bool bVisible);
    void setMntrMarkerVisibility(CurveItem** ppCurveItems, Enum_DisplayCurveMntrMarker eCategory, bool bVisible);
    // Brings the markers of the curve set in line with every stored category visibility.
    void applyMarkersVisibility(CurveItem** ppCurveItems);
    // Relabels every marker of the curve set in the current language (black label text).
    void retranslate(CurveItem** ppCurveItems);

    bool getCtrlCategoryVisibility(Enum_DisplayCurveCtrlMarker eCategory) const;
    bool getMntrCategoryVisibility(Enum_DisplayCurveMntrMarker eCategory) const;

    // The applicability entry of an id for a curve type; false (and a critical log line) outside 1 to 33 or 1
    // to 242 and 0 to 11.
    static bool getIsCtrlMarkersCurveTypeApply(Hrte_CtrlMarker_et eMarker, eCurveType eType);
    static bool getIsMntrMarkersCurveTypeApply(Hrte_MntrMarker_et eMarker, eCurveType eType);
    // Add to displayTypes the category of every non-zero id of the array that applies to the curve type.
    static void getCtrlMarkersDisplayTypes(const uint* puiMarkers, int iCount, eCurveType eType,
                                           QSet<int>& displayTypes);
    static void getCtrlMarkersDisplayTypes(const int* piMarkers, int iCount, eCurveType eType, QSet<int>& displayTypes);
    static void getMntrMarkersDisplayTypes(const uint* puiMarkers, int iCount, eCurveType eType,
                                           QSet<int>& displayTypes);
    static void getMntrMarkersDisplayTypes(const int* piMarkers, int iCount, eCurveType eType, QSet<int>& displayTypes);
    // The applicability row of an id (controller table when bCtrl), 12 entries "1" or "0" by curve type.
    static QStringList getMarkerApplyList(bool bCtrl, int iMarkerId);
    // The enumerator name of a curve type, "unknown curve type" outside 0 to 11.
    static QString getCurveTypeName(eCurveType eType);
    // Writes the whole applicability table to the debug log.
    static void traceMarkerApply();

private:
    bool m_bCtrlMarkersDisplay[CurveMarkerIds::kCtrlCategoryCount];
    bool m_bMntrMarkersDisplay[CurveMarkerIds::kMntrCategoryCount];
};
