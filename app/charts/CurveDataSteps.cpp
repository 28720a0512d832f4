#include "charts/CurveData.h"

#include "charts/CurveItem.h"
#include "utils/AppLog.h"

#include "pset/Cycle.h"
#include "pset/CycleParameterPerSpindle.h"
#include "pset/IdBroche.h"
#include "pset/MacStep.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "results/Curve.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <QDate>
#include <QTime>

namespace {

// The PSet parameters read for the acceptance window (ids of the step parameter look-up).
constexpr int32_t kCurveDataAngleThresholdId = 512;
constexpr int32_t kCurveDataMaxAngleId = 513;
constexpr int32_t kCurveDataMinAngleId = 514;
constexpr int32_t kCurveDataAngleMonitoringId = 515;
constexpr int32_t kCurveDataMaxTorqueId = 542;
constexpr int32_t kCurveDataMinTorqueId = 543;
constexpr int32_t kCurveDataTorqueMonitoringId = 544;
// The monitoring marker of the motor stop.
constexpr uint kCurveDataMotorStopMarker = 34;
// The step kind of a prevailing step.
constexpr int32_t kCurveDataPrevailingStepKind = 4;

// The curve types of the additional sensor, built only when the curve carries its samples.
bool curveDataIsSecondSensorType(int type)
{
    return type == CURVE_ADDITIONAL_TORQUE_BY_ANGLE || type == CURVE_ADDITIONAL_TORQUE_BY_TIME
           || type == CURVE_ADDITIONAL_ANGLE_BY_TIME || type == CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE;
}

// The macro step of that number when it is a rotation macro step, else null.
const RotationMacStep* curveDataRotationStep(const Cycle& cycle, int stepNumber)
{
    if (stepNumber < 0)
        return nullptr;
    const MacStep* step = cycle.getMacStep(static_cast<uint32_t>(stepNumber));
    if (step == nullptr || step->getMacStepType() != 0)
        return nullptr;
    return dynamic_cast<const RotationMacStep*>(step);
}

// A monitoring kind of a rotation step, read in the integer form; value is left as it is when not found.
void curveDataReadKind(const Cycle& cycle, int stepNumber, uint32_t spindle, int32_t id, int& value)
{
    uint32_t read = 0;
    if (cycle.getParameterValue(static_cast<uint32_t>(stepNumber), spindle, id, read))
        value = static_cast<int>(read);
}

// A limit of a rotation step, read in the double form; value is left as it is when not found.
void curveDataReadLimit(const Cycle& cycle, int stepNumber, uint32_t spindle, int32_t id, double& value)
{
    cycle.getParameterValue(static_cast<uint32_t>(stepNumber), spindle, id, value);
}

// The date and time, to the minute, of the PSet's last change in local standard time.
QDateTime curveDataChangeDate(const TimeValue& changed)
{
    const QDate date(static_cast<int>(changed.GetCalendarYear()), static_cast<int>(changed.GetCalendarMonth()),
                     changed.GetCalendarMonthDay());
    return QDateTime(date, QTime(changed.GetCalendarHour(), changed.GetCalendarMin(), 0), Qt::LocalTime);
}

} // namespace

void CurveData::generateStepCurves(const QString& strPsetMarkup, Curve* pCurve)
{
    const QByteArray markup = strPsetMarkup.toUtf8();
    MarkUpPSBuffer buffer;
    buffer.setBuffer(OMString(markup.constData(), static_cast<std::size_t>(markup.size())));
    Cycle cycle;

    m_dMinTorque = 0.0;
    m_dMaxTorque = 0.0;
    m_dMinAngle = 0.0;
    m_dMaxAngle = 0.0;
    if (pCurve == nullptr || markup.isEmpty() || cycle.Load(&buffer, 0) != 0)
        return;

    m_dtCurveDate = curveDataChangeDate(cycle.getTLastChangeDate());

    const uint32_t spindle = static_cast<uint32_t>(m_iSpindleId);
    const int lastStep = static_cast<int>(cycle.updateNbMacStep()) - 1;
    double threshold = 0.0;
    if (lastStep >= 0)
        curveDataReadLimit(cycle, lastStep, spindle, kCurveDataAngleThresholdId, threshold);

    // The overall angle at which the angle of the last step starts counting: taken at the last motor stop.
    m_dOverallAngleOffset = 0.0;
    const int recorded = static_cast<int>(qMin<uint32_t>(pCurve->getUiCurvePointCount(), kCapacity));
    for (int i = recorded - 1; i >= 0; --i) {
        if (m_uiMntrMarkers[i] != kCurveDataMotorStopMarker)
            continue;
        if (i > 0 && m_dAngle[i] != 0.0 && m_dTorque[i] >= threshold)
            m_dOverallAngleOffset = m_dOverallAngle[i] - m_dAngle[i];
        break;
    }

    // One step curve set per step the separators mark, highest first. A curve recorded from a start torque
    // gives no range (the window then comes from the last step directly).
    const int separators = static_cast<int>(pCurve->getNbSteps());
    const CycleParameterPerSpindle* block = cycle.getCycleParameterPerSpindle(spindle);
    const double pointDuration = static_cast<double>(pCurve->getUiCurvePointDuration());
    if (separators > 0 && pCurve->getRCurveSettingsStartTorque() == 0.0) {
        for (int s = lastStep; s >= lastStep - separators; --s) {
            if (s < 0)
                continue;
            StepCurveData& step = m_mapStepCurves[s];
            step.eTorqueMonitoring = -1;
            step.eAngleMonitoring = -1;
            const bool rotation = curveDataRotationStep(cycle, s) != nullptr;
            if (rotation) {
                curveDataReadKind(cycle, s, 0, kCurveDataTorqueMonitoringId, step.eTorqueMonitoring);
                curveDataReadKind(cycle, s, 0, kCurveDataAngleMonitoringId, step.eAngleMonitoring);
            }
            step.dMinTorque = 0.0;
            step.dMaxTorque = 0.0;
            step.dMinAngle = 0.0;
            step.dMaxAngle = 0.0;
            if (rotation) {
                curveDataReadLimit(cycle, s, spindle, kCurveDataMinTorqueId, step.dMinTorque);
                curveDataReadLimit(cycle, s, spindle, kCurveDataMaxTorqueId, step.dMaxTorque);
                curveDataReadLimit(cycle, s, spindle, kCurveDataMinAngleId, step.dMinAngle);
                curveDataReadLimit(cycle, s, spindle, kCurveDataMaxAngleId, step.dMaxAngle);
            }

            const int points = static_cast<int>(pCurve->getNbPointsInStep(s));
            if (points < 1)
                continue;
            step.iNbPoints = points;
            const std::size_t n = static_cast<std::size_t>(points);
            step.pdTime = new double[n];
            step.pdAngle = new double[n];
            step.pdTorque = new double[n];
            step.pdSpeed = new double[n];
            step.pdOverallAngle = new double[n];
            step.pdCurrent = new double[n];
            step.piCtrlMarkers = new int[n]();
            step.piMntrMarkers = new int[n]();
            double maxTorque = 0.0;
            pCurve->getStepAngle(step.pdAngle, s);
            pCurve->getStepTorque(step.pdTorque, s, maxTorque);
            pCurve->getStepCurrent(step.pdCurrent, s);
            pCurve->getStepSpeed(step.pdSpeed, s);
            pCurve->getStepOverallAngle(step.pdOverallAngle, s);
            pCurve->getStepCtrlMarker(step.piCtrlMarkers, s);
            pCurve->getStepMntrMarker(step.piMntrMarkers, s);
            step.bHasTorqueRate = m_bHasTorqueRate;
            if (step.bHasTorqueRate) {
                step.pdTorqueRate = new double[n];
                pCurve->getStepTorqueRate(step.pdTorqueRate, s);
            }
            if (m_bHasSecondSensor) {
                step.pdSecondTorque = new double[n];
                step.pdSecondAngle = new double[n];
                pCurve->getStepTorqueAdditionalSensor(step.pdSecondTorque, s);
                pCurve->getStepAngleAdditionalSensor(step.pdSecondAngle, s);
            }
            for (int i = 0; i < points; ++i)
                step.pdTime[i] = i * pointDuration / 1000000.0;

            if (block == nullptr || block->getItsCurveParameters().getBOffsetInCurves()) {
                APP_DEBUG(kLogUnit, QStringLiteral("dValCurveOffset = ") + QString::number(m_dPrevailingOffset));
                step.dMinTorque -= m_dPrevailingOffset;
                step.dMaxTorque -= m_dPrevailingOffset;
            }

            for (int type = 0; type < kCurveSetSize; ++type) {
                delete step.pCurveItems[type];
                step.pCurveItems[type] = nullptr;
                if (!m_bHasSecondSensor && curveDataIsSecondSensorType(type))
                    continue;
                createStepCurve(&step, static_cast<eCurveType>(type));
            }
            m_curveMarkers.generateStepCurveMarkers(step);
        }
    }

    // The acceptance window of the whole curve: that of the highest step set, or read from the last step.
    if (!m_mapStepCurves.isEmpty()) {
        const StepCurveData& last = m_mapStepCurves.last();
        m_eTorqueMonitoring = last.eTorqueMonitoring;
        m_eAngleMonitoring = last.eAngleMonitoring;
        m_dMinTorque = last.dMinTorque;
        m_dMaxTorque = last.dMaxTorque;
        m_dMinAngle = last.dMinAngle;
        m_dMaxAngle = last.dMaxAngle;
    } else {
        if (curveDataRotationStep(cycle, lastStep) != nullptr) {
            curveDataReadKind(cycle, lastStep, 0, kCurveDataTorqueMonitoringId, m_eTorqueMonitoring);
            curveDataReadKind(cycle, lastStep, 0, kCurveDataAngleMonitoringId, m_eAngleMonitoring);
            curveDataReadLimit(cycle, lastStep, spindle, kCurveDataMinTorqueId, m_dMinTorque);
            curveDataReadLimit(cycle, lastStep, spindle, kCurveDataMaxTorqueId, m_dMaxTorque);
            curveDataReadLimit(cycle, lastStep, spindle, kCurveDataMinAngleId, m_dMinAngle);
            curveDataReadLimit(cycle, lastStep, spindle, kCurveDataMaxAngleId, m_dMaxAngle);
        }
        if (block != nullptr && !block->getItsCurveParameters().getBOffsetInCurves()) {
            m_dMinTorque -= m_dPrevailingOffset;
            m_dMaxTorque -= m_dPrevailingOffset;
        }
    }

    // A prevailing last step has no angle window.
    if (isLastStepPrevailing(&cycle)) {
        m_dMinAngle = -1.0;
        m_dMaxAngle = -1.0;
    }
}

bool CurveData::isLastStepPrevailing(Cycle* pCycle)
{
    bool prevailing = true;
    if (pCycle == nullptr)
        return prevailing;
    for (const auto& entry : pCycle->getItsMacStep()) {
        const MacStep* step = entry.second;
        if (step == nullptr || step->getMacStepType() != 0)
            continue;
        const auto* rotation = dynamic_cast<const RotationMacStep*>(step);
        const IdBroche* broche = rotation != nullptr ? rotation->getIdBrocheOfSpindle(m_iSpindleId) : nullptr;
        if (broche != nullptr && broche->getItsSpindleAction() != nullptr)
            prevailing = broche->getItsSpindleAction()->getStepKind() == kCurveDataPrevailingStepKind;
    }
    return prevailing;
}
