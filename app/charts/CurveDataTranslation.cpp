// CurveData's retranslation: marker labels, curve titles, axis titles and unit texts of every item in the
// language installed last. Samples, colours, marker positions and visibility are left as they are.
#include "charts/CurveData.h"

#include "charts/CurveItem.h"
#include "settings/Settings.h"

namespace {

const eCurveType kTranslationMainOrder[] = {CURVE_ANGLE_BY_TIME,
                                            CURVE_ADDITIONAL_ANGLE_BY_TIME,
                                            CURVE_TORQUE_BY_OVERALL_ANGLE,
                                            CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE,
                                            CURVE_TORQUE_BY_TIME,
                                            CURVE_ADDITIONAL_TORQUE_BY_TIME,
                                            CURVE_ADDITIONAL_TORQUE_BY_ANGLE,
                                            CURVE_TORQUE_BY_ANGLE,
                                            CURVE_TORQUE_RATE,
                                            CURVE_CURRENT_BY_TIME,
                                            CURVE_SPEED_BY_TIME};
const eCurveType kTranslationStepOrder[] = {CURVE_ANGLE_BY_TIME,
                                            CURVE_TORQUE_BY_OVERALL_ANGLE,
                                            CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE,
                                            CURVE_TORQUE_BY_TIME,
                                            CURVE_ADDITIONAL_TORQUE_BY_TIME,
                                            CURVE_ADDITIONAL_ANGLE_BY_TIME,
                                            CURVE_ADDITIONAL_TORQUE_BY_ANGLE,
                                            CURVE_TORQUE_BY_ANGLE,
                                            CURVE_TORQUE_RATE,
                                            CURVE_CURRENT_BY_TIME,
                                            CURVE_SPEED_BY_TIME};

// The item's title and the names and units of its two quantities, in the current language and units.
void renameItem(CurveItem* item, const QString& title, eCurveType type, const SoftSettings& settings)
{
    const CurveData::CurveTypeLayout layout = CurveData::curveTypeLayout(type);
    item->setCurveName(title);
    item->setMarkerTitles(settings.getUnitTypeName(layout.xKind), settings.getUnitTypeName(layout.yTitleKind));
    item->setMarkerUnits(settings.getUnitNameByType(layout.xKind), settings.getUnitNameByType(layout.yTitleKind));
}

} // namespace

void CurveData::retranslate()
{
    m_curveMarkers.retranslate(m_pCurveItems);
    for (auto step = m_mapStepCurves.begin(); step != m_mapStepCurves.end(); ++step)
        m_curveMarkers.retranslate(step->pCurveItems);

    const SoftSettings& settings = *Settings::getInstance();
    for (eCurveType type : kTranslationMainOrder)
        if (CurveItem* item = m_pCurveItems[type])
            renameItem(item, generateCurveTitle(type), type, settings);
    // A step item is titled like the main item of its type.
    for (auto step = m_mapStepCurves.begin(); step != m_mapStepCurves.end(); ++step)
        for (eCurveType type : kTranslationStepOrder)
            if (CurveItem* item = step->pCurveItems[type])
                renameItem(item, generateCurveTitle(type), type, settings);
}
