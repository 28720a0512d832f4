// CurveData's unit change. The items read the recorded arrays through one unit factor per axis, so a unit change
// hands each item its arrays again with the factors of the current units: nothing is copied or converted in
// place, every change starts from the recorded values, and the position offset an item holds (synchronised
// curves) stays applied on read. Zones are placed at their converted stored corners and markers on their samples.
#include "charts/CurveData.h"

#include "charts/CurveItem.h"
#include "charts/RectZone.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"

#include <QRegularExpression>

#include <qwt_plot.h>

namespace {

// The order in which the items of the curve set and of the steps are redrawn.
const eCurveType kUnitMainOrder[] = {CURVE_ANGLE_BY_TIME,
                                     CURVE_ADDITIONAL_ANGLE_BY_TIME,
                                     CURVE_TORQUE_BY_TIME,
                                     CURVE_ADDITIONAL_TORQUE_BY_TIME,
                                     CURVE_ADDITIONAL_TORQUE_BY_ANGLE,
                                     CURVE_TORQUE_BY_ANGLE,
                                     CURVE_TORQUE_RATE,
                                     CURVE_TORQUE_BY_OVERALL_ANGLE,
                                     CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE,
                                     CURVE_CURRENT_BY_TIME,
                                     CURVE_SPEED_BY_TIME};
// A step's torque-rate item, present when the curve has torque-rate data, is redrawn last, like the main one.
const eCurveType kUnitStepOrder[] = {CURVE_ANGLE_BY_TIME,
                                     CURVE_ADDITIONAL_ANGLE_BY_TIME,
                                     CURVE_TORQUE_BY_TIME,
                                     CURVE_ADDITIONAL_TORQUE_BY_TIME,
                                     CURVE_ADDITIONAL_TORQUE_BY_ANGLE,
                                     CURVE_TORQUE_BY_ANGLE,
                                     CURVE_TORQUE_BY_OVERALL_ANGLE,
                                     CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE,
                                     CURVE_CURRENT_BY_TIME,
                                     CURVE_SPEED_BY_TIME,
                                     CURVE_TORQUE_RATE};

// Hands the item its recorded arrays with the factors of the current units, sets its titles and unit texts and
// places its acceptance zone at the converted stored corners.
void redrawInUnits(CurveItem* item, eCurveType type, const double* pdX, const double* pdY, int count,
                   const SoftSettings& settings)
{
    const CurveData::CurveTypeLayout layout = CurveData::curveTypeLayout(type);
    if (pdX && pdY)
        item->setSampleArrays(pdX, pdY, count, CurveData::unitFactor(settings, layout.xKind),
                              CurveData::unitFactor(settings, layout.yConversionKind));
    item->setAxisTitles(settings.getUnitTypeName(layout.xKind), settings.getUnitTypeName(layout.yTitleKind));
    item->setMarkerUnits(settings.getUnitNameByType(layout.xKind), settings.getUnitNameByType(layout.yTitleKind));

    auto* zone = dynamic_cast<RectZone*>(item->getMarkers().value(QLatin1String(CurveData::kAcceptanceZoneKey)));
    if (!zone)
        return;
    const QPointF topLeft = zone->storedTopLeft();
    const QPointF bottomRight = zone->storedBottomRight();
    zone->onSetRectangle(QPointF(settings.convertValueByType(topLeft.x(), layout.xKind),
                                 settings.convertValueByType(topLeft.y(), layout.yConversionKind)),
                         QPointF(settings.convertValueByType(bottomRight.x(), layout.xKind),
                                 settings.convertValueByType(bottomRight.y(), layout.yConversionKind)));
}

// Puts every controller and monitoring marker of the item on the current point of its sample (the key's second
// ";" part), the item's position offset included.
void moveMarkersToSamples(CurveItem* item)
{
    static const QRegularExpression markerKey(QStringLiteral("(mntr[.]*)|(ctrl[.]*)"));
    const QMap<QString, QwtPlotMarker*>& markers = item->getMarkers();
    for (auto it = markers.cbegin(); it != markers.cend(); ++it) {
        if (!it.value() || !markerKey.match(it.key()).hasMatch())
            continue;
        const QStringList parts = it.key().split(QLatin1Char(';'));
        if (parts.size() < 2)
            continue;
        bool bNumber = false;
        const int index = parts.at(1).toInt(&bNumber);
        if (!bNumber)
            continue;
        double x = 0.0;
        double y = 0.0;
        item->getPoint(index, x, y);
        it.value()->setValue(x, y);
    }
}

} // namespace

void CurveData::onUnitChange()
{
    const SoftSettings& settings = *Settings::getInstance();
    for (eCurveType type : kUnitMainOrder) {
        CurveItem* item = m_pCurveItems[type];
        if (!item)
            continue;
        const double* pdX = nullptr;
        const double* pdY = nullptr;
        getSampleArrays(type, pdX, pdY);
        redrawInUnits(item, type, pdX, pdY, m_iNbPoints, settings);
    }
    for (auto step = m_mapStepCurves.begin(); step != m_mapStepCurves.end(); ++step) {
        for (eCurveType type : kUnitStepOrder) {
            CurveItem* item = step->pCurveItems[type];
            if (!item)
                continue;
            const double* pdX = nullptr;
            const double* pdY = nullptr;
            getStepSampleArrays(*step, type, pdX, pdY);
            redrawInUnits(item, type, pdX, pdY, step->iNbPoints, settings);
        }
    }
    changeMarkersUnit();
}

void CurveData::changeMarkersUnit()
{
    for (CurveItem* item : m_pCurveItems) {
        if (!item)
            continue;
        moveMarkersToSamples(item);
        if (QwtPlot* plot = item->plot()) {
            APP_DEBUG(kLogUnit, QStringLiteral("replot()"));
            plot->replot();
        }
    }
    for (auto step = m_mapStepCurves.cbegin(); step != m_mapStepCurves.cend(); ++step) {
        for (CurveItem* item : step->pCurveItems) {
            if (!item)
                continue;
            moveMarkersToSamples(item);
            if (QwtPlot* plot = item->plot())
                plot->replot();
        }
    }
}
