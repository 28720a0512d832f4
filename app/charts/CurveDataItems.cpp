// The curve items of a curve data, one per curve type, for the whole curve and for each step: titles, axes,
// value formatters, the acceptance zone of the PSet's window, and detached copies for the result panels.
// The items of the curve data read its sample arrays in place, through the unit factor of each axis.
#include "charts/CurveData.h"

#include "charts/CurveItem.h"
#include "charts/CurveSeriesData.h"
#include "charts/RectZone.h"
#include "settings/Settings.h"
#include "utils/ValueFormat.h"

#include <QVector>

#include <algorithm>

namespace {

const QColor kAcceptanceZoneBackground(0, 255, 0, RectZone::kBackgroundAlpha);

// Limits that differ (a value that is not a number differs from everything).
bool zoneLimitsDiffer(double first, double second)
{
    // The comparison is exact, without tolerance. generateStepCurves resets both limits of a pair
    // to 0.0, so a window that was never read compares equal and gets no zone, while limits of
    // 10.0 and 20.0 count as a window.
    return !(first == second);
}

bool zoneOffsetSet(double value)
{
    // Zero is the reset value of the overall angle offset and stands for no offset, so the zone on
    // the overall angle is then left out.
    return !(value == 0.0);
}

DisplayItem::ValueFormatter itemXFormatter(eUnitType kind)
{
    // The x axis holds either time or an angle: every kind other than time gets the angle form.
    return kind == UNIT_TYPE_TIME ? &ValueFormat::formatTimeValue : &ValueFormat::formatAngleValue;
}

// The y formatter of a curve type: none for the torque rate, the torque form for the current.
DisplayItem::ValueFormatter itemYFormatter(eCurveType type)
{
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        return &ValueFormat::formatAngleValue;
    case CURVE_SPEED_BY_TIME:
        return &ValueFormat::formatSpeedValue;
    case CURVE_TORQUE_RATE:
        return nullptr;
    default:
        return &ValueFormat::formatTorqueValue;
    }
}

// The short name of the recorded unit of a kind.
eUnit recordedUnitOf(eUnitType kind)
{
    // Used for raw items only. Time falls under the default, and so would a kind added later,
    // which would then be labelled in seconds until it gets its own case.
    switch (kind) {
    case UNIT_TYPE_ANGLE:
        return UNIT_DEGREE;
    case UNIT_TYPE_TORQUE:
        return UNIT_N_M;
    case UNIT_TYPE_CURRENT:
        return UNIT_AMPERE;
    case UNIT_TYPE_SPEED:
        return UNIT_RPM;
    default:
        return UNIT_SECOND;
    }
}

// An acceptance zone of corners in recorded units, registered on the item and placed in display units.
void addAcceptanceZone(CurveItem* item, const CurveData::CurveTypeLayout& layout, const QColor& vertical,
                       const QColor& horizontal, bool bShowZone, const QPointF& topLeft, const QPointF& bottomRight)
{
    const SoftSettings& settings = *Settings::getInstance();
    auto* zone = new RectZone(kAcceptanceZoneBackground, vertical, horizontal, bShowZone);
    // The corners come as smallest x with largest y, then largest x with smallest y. An angle
    // window of 30 to 50 with a torque window of 10 to 20 arrives as (30, 20) and (50, 10).
    item->addMarker(QLatin1String(CurveData::kAcceptanceZoneKey), zone, true);
    const auto shown = [&](const QPointF& corner) {
        // The y value is converted by yConversionKind, the kind that also scales the samples of
        // the curve. With another kind the zone would no longer line up with the curve.
        return QPointF(settings.convertValueByType(corner.x(), layout.xKind),
                       settings.convertValueByType(corner.y(), layout.yConversionKind));
    };
    zone->onSetRectangle(shown(topLeft), shown(bottomRight));
    // The unconverted corners are kept beside the drawn rectangle, so the zone holds its limits in
    // recorded units as well as its place in display units.
    zone->setStoredCorners(topLeft, bottomRight);
}

} // namespace

// Builds an item with titles, units, colour and axes only. Samples, value formatters and the
// acceptance zone are left to the caller, and so is keeping the returned pointer.
CurveItem* CurveData::newCurveItem(const eCurveType& type, const QColor& color, int xAxis, int yAxis, bool bRaw) const
{
    const SoftSettings& settings = *Settings::getInstance();
    const CurveTypeLayout layout = curveTypeLayout(type);
    QString xTitle;
    QString yTitle;
    QString xUnit;
    QString yUnit;
    if (bRaw) {
        // A raw item shows the recorded unit both as title and as unit, whereas a normal item is
        // titled with the quantity and carries the unit chosen in the settings.
        xTitle = xUnit = settings.getUnitName(recordedUnitOf(layout.xKind));
        yTitle = yUnit = settings.getUnitName(recordedUnitOf(layout.yConversionKind));
    } else {
        xTitle = settings.getUnitTypeName(layout.xKind);
        yTitle = settings.getUnitTypeName(layout.yTitleKind);
        xUnit = settings.getUnitNameByType(layout.xKind);
        yUnit = settings.getUnitNameByType(layout.yTitleKind);
    }
    return new CurveItem(static_cast<int>(type), generateCurveTitle(type), xTitle, yTitle, color, QwtPlotCurve::Lines,
                         QwtPlotCurve::Fitted, xAxis, yAxis, xUnit, yUnit, 3, QwtPlotMarker::NoLine,
                         Qt::AlignRight | Qt::AlignTop);
}

void CurveData::createCurves(int iColorIndex)
{
    for (int type = 0; type < kCurveSetSize; ++type) {
        switch (type) {
        case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
        case CURVE_ADDITIONAL_TORQUE_BY_TIME:
        case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
            // This continue belongs to the for loop, not to the switch: without a second sensor
            // the four additional types are skipped and their slots stay as they are.
            if (!m_bHasSecondSensor)
                continue;
            break;
        default:
            break;
        }
        createCurve(static_cast<eCurveType>(type), iColorIndex);
    }
    // Must come after the loop, because the markers are generated for the items now held in
    // m_pCurveItems.
    m_curveMarkers.generateCurveMarkers(m_uiCtrlMarkers, m_uiMntrMarkers, m_pCurveItems, m_iNbPoints);
}

void CurveData::createCurve(const eCurveType& type, int iColorIndex)
{
    // The cast turns a negative type into a very large number, so one comparison refuses both ends
    // of the range before the type is used as an index. A slot that is already filled keeps its
    // item, so a repeated call changes nothing.
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(CURVE_POSITION_BY_TIME) || m_pCurveItems[type])
        return;
    if (type == CURVE_TORQUE_RATE && !m_bHasTorqueRate)
        return;
    const double* pdX = nullptr;
    const double* pdY = nullptr;
    getSampleArrays(type, pdX, pdY);
    const CurveTypeLayout layout = curveTypeLayout(type);
    CurveItem* item = newCurveItem(type, getCurveColor(type, iColorIndex), layout.xAxis, layout.yAxis, false);
    m_pCurveItems[type] = item;
    item->setYValueFormatter(itemYFormatter(type));
    item->setXValueFormatter(itemXFormatter(layout.xKind));

    // The right end of the time zones: the time of sample index m_iNbPoints.
    const double endTime = m_iNbPoints < kCapacity ? m_dTime[m_iNbPoints] : m_dTime[kCapacity - 1] + m_dTime[1];
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
        // On a time axis the window is a band from time 0 to endTime. Its vertical edges are
        // transparent, so just the two limits are drawn as lines, and the zone starts hidden.
        if (zoneLimitsDiffer(m_dMinAngle, m_dMaxAngle))
            addAcceptanceZone(item, layout, Qt::transparent, Qt::darkGreen, false, QPointF(0.0, m_dMaxAngle),
                              QPointF(endTime, m_dMinAngle));
        break;
    case CURVE_TORQUE_BY_TIME:
        if (zoneLimitsDiffer(m_dMinTorque, m_dMaxTorque))
            addAcceptanceZone(item, layout, Qt::transparent, Qt::darkBlue, false, QPointF(0.0, m_dMaxTorque),
                              QPointF(endTime, m_dMinTorque));
        break;
    case CURVE_TORQUE_BY_ANGLE:
    case CURVE_TORQUE_BY_OVERALL_ANGLE: {
        // Moves the angle window onto the overall angle axis. If the last motor stop was at
        // overall angle 400 and angle 40, the offset is 360 and a window of 30 to 50 is placed at
        // 390 to 410.
        const double offset = type == CURVE_TORQUE_BY_ANGLE ? 0.0 : m_dOverallAngleOffset;
        // A rectangle needs both windows, so one pair of equal limits is enough to leave the zone
        // out. It is shown from the start only when both monitoring kinds are 0.
        if (zoneLimitsDiffer(m_dMinAngle, m_dMaxAngle) && zoneLimitsDiffer(m_dMinTorque, m_dMaxTorque)
            && (type == CURVE_TORQUE_BY_ANGLE || zoneOffsetSet(offset)))
            addAcceptanceZone(item, layout, Qt::darkGreen, Qt::darkBlue,
                              m_eAngleMonitoring == 0 && m_eTorqueMonitoring == 0,
                              QPointF(m_dMinAngle + offset, m_dMaxTorque), QPointF(m_dMaxAngle + offset, m_dMinTorque));
        break;
    }
    default:
        break;
    }

    const SoftSettings& settings = *Settings::getInstance();
    // The item gets the arrays in recorded units together with one factor per axis. As it reads
    // them in place, the arrays have to outlive the item.
    item->setSampleArrays(pdX, pdY, m_iNbPoints, unitFactor(settings, layout.xKind),
                          unitFactor(settings, layout.yConversionKind));
    // The unique flag refuses a second identical connection, so one pick is not reported twice.
    // The direct flag runs displayData inside the emit, where sender() gives the item that was
    // picked.
    connect(item, SIGNAL(sg_pickerSelect(int, int)), this, SLOT(displayData(int, int)),
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
}

// Unlike createCurve, this overwrites the slot of the type without looking at it.
// generateStepCurves therefore deletes the old item and clears the slot before each call. The
// picker signal is not connected here.
void CurveData::createStepCurve(StepCurveData* pStep, const eCurveType& type)
{
    if (!pStep || static_cast<unsigned>(type) >= static_cast<unsigned>(CURVE_POSITION_BY_TIME))
        return;
    if (type == CURVE_TORQUE_RATE && !pStep->bHasTorqueRate)
        return;
    const double* pdX = nullptr;
    const double* pdY = nullptr;
    getStepSampleArrays(*pStep, type, pdX, pdY);
    // A type without an x array or a step without points gets no item, and its slot is left
    // untouched.
    if (!pdX || pStep->iNbPoints < 1)
        return;
    const CurveTypeLayout layout = curveTypeLayout(type);
    CurveItem* item = newCurveItem(type, getCurveColor(type, -1), layout.xAxis, layout.yAxis, false);
    pStep->pCurveItems[type] = item;
    item->setYValueFormatter(itemYFormatter(type));
    item->setXValueFormatter(itemXFormatter(layout.xKind));

    // Step sets have no zones on the time curves, but the additional torque by overall angle gets
    // one here, which it does not in createCurve.
    if (type == CURVE_TORQUE_BY_ANGLE || type == CURVE_TORQUE_BY_OVERALL_ANGLE
        || type == CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE) {
        const double offset = type == CURVE_TORQUE_BY_ANGLE ? 0.0 : m_dOverallAngleOffset;
        if (zoneLimitsDiffer(pStep->dMinTorque, pStep->dMaxTorque)
            && zoneLimitsDiffer(pStep->dMinAngle, pStep->dMaxAngle)
            && (type == CURVE_TORQUE_BY_ANGLE || zoneOffsetSet(offset)))
            addAcceptanceZone(item, layout, Qt::red, Qt::darkBlue,
                              pStep->eAngleMonitoring == 0 && pStep->eTorqueMonitoring == 0,
                              QPointF(pStep->dMinAngle + offset, pStep->dMaxTorque),
                              QPointF(pStep->dMaxAngle + offset, pStep->dMinTorque));
    }

    const SoftSettings& settings = *Settings::getInstance();
    item->setSampleArrays(pdX, pdY, pStep->iNbPoints, unitFactor(settings, layout.xKind),
                          unitFactor(settings, layout.yConversionKind));
}

// Decides which types may be copied in display units. An iStep of -1 means the whole curve, any
// other value the step of that number.
CurveItem* CurveData::createCurveCopy(int iNbPoints, const eCurveType& type, int iStep)
{
    switch (type) {
    case CURVE_ANGLE_BY_TIME:
    case CURVE_TORQUE_BY_TIME:
    case CURVE_TORQUE_BY_ANGLE:
    case CURVE_TORQUE_BY_OVERALL_ANGLE:
    case CURVE_CURRENT_BY_TIME:
    case CURVE_SPEED_BY_TIME:
    case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
        break;
    // Copied for the whole curve only.
    case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
        if (iStep != -1)
            return nullptr;
        break;
    // The reverse case: these two are copied for a single step only.
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
        if (iStep == -1)
            return nullptr;
        break;
    default:
        return nullptr;
    }
    return copyCurve(iNbPoints, type, iStep, false);
}

CurveItem* CurveData::createRawCurveCopy(int iNbPoints, const eCurveType& type, int iStep)
{
    // Raw copies follow a wider rule than createCurveCopy: every type below CURVE_POSITION_BY_TIME
    // except the torque rate, for the whole curve as well as for a step.
    if (type == CURVE_TORQUE_RATE || static_cast<unsigned>(type) >= static_cast<unsigned>(CURVE_POSITION_BY_TIME))
        return nullptr;
    return copyCurve(iNbPoints, type, iStep, true);
}

CurveItem* CurveData::copyCurve(int iNbPoints, const eCurveType& type, int iStep, bool bRaw)
{
    CurveItem* source = getCurveItem(type, iStep);
    // This test has to come before the step look-up below, since the subscript operator of the map
    // would add an empty set for an unknown step.
    if (!source)
        return nullptr;
    const int n = static_cast<int>(source->series()->size());
    // Keeps the last points of the curve. With 1000 samples and a request for 200, count is 200
    // and first is 800, giving samples 800 to 999. A request for 5000 gives all 1000, -1 also
    // gives all, and any other negative number gives an empty copy.
    const int count = iNbPoints == -1 ? n : std::max(0, std::min(iNbPoints, n));
    const int first = n - count;

    const double* pdX = nullptr;
    const double* pdY = nullptr;
    if (iStep == -1)
        getSampleArrays(type, pdX, pdY);
    else
        getStepSampleArrays(m_mapStepCurves[iStep], type, pdX, pdY);
    if (!pdX)
        return nullptr;
    // Copies from the recorded arrays, not from the scaled values of the source item, so that the
    // raw copy stays in recorded units.
    QVector<double> xData(pdX + first, pdX + first + count);
    QVector<double> yData(pdY + first, pdY + first + count);

    const CurveTypeLayout layout = curveTypeLayout(type);
    CurveItem* copy = newCurveItem(type, getCurveColor(type, -1), layout.copyXAxis, layout.copyYAxis, bRaw);
    // The conversion changes the copied values themselves, so no factor is left on the item and a
    // later change of the display unit does not reach them.
    if (!bRaw) {
        const SoftSettings& settings = *Settings::getInstance();
        settings.convertValuesByType(xData.data(), count, layout.xKind);
        settings.convertValuesByType(yData.data(), count, layout.yConversionKind);
    }
    // The two vectors end with this function, so the item has to take over the values during this
    // call.
    copy->recieveSamples(xData.constData(), yData.constData(), count);
    return copy;
}
