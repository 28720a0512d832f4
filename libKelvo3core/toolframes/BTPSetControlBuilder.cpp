#include "toolframes/BTPSetControlBuilder.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlPrevailing.h"
#include "conditions/ControlTorque.h"
#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "conditions/Monitoring2ndPartAngle.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringPulses.h"
#include "conditions/MonitoringRehit.h"
#include "conditions/MonitoringRundownAngle.h"
#include "conditions/MonitoringSlipOff.h"
#include "conditions/MonitoringStickSlip.h"
#include "conditions/MonitoringTime.h"
#include "conditions/MonitoringTorqueRate.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "conditions/MonitoringYieldPoint.h"
#include "conditions/StopCondition.h"
#include "toolframes/BTProgramPass.h"
#include "toolframes/BTRecordFields.h"

#include <cmath>
#include <string>

namespace {
constexpr int32_t kControlTightening = 0;
constexpr int32_t kControlLoosening = 1;
constexpr int32_t kControlPrevailingForward = 6;
constexpr int64_t kTorsionConstant = 1000;
} // namespace

bool BTPSetControlBuilder::buildMonitorings(BTProgramPass& pass, BTRecordFields& step, const StopCondition& condition,
                                            bool withAngle) const
{
    if (withAngle && !itsMonitoring.buildMonitoringAngle(pass, step, *condition.getItsMonitoringAngle()))
        return false;
    return itsMonitoring.buildMonitoringTorque(pass, step, *condition.getItsMonitoringTorque());
}

bool BTPSetControlBuilder::buildControlTorque(BTProgramPass& pass, BTRecordFields& step,
                                              const StopCondition& condition) const
{
    const int32_t strategy = condition.getStrategyType();
    const auto* control = dynamic_cast<const ControlTorque*>(&condition);
    if ((strategy != kControlTightening && strategy != kControlLoosening) || control == nullptr) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildControlTorque",
             "try to convert undefined strategy=" + std::to_string(strategy));
        return false;
    }
    const BTControlLayout::Torque& at = itsLayout.torque;
    const bool loosening = strategy == kControlLoosening;
    step.u8(itsLayout.code, loosening ? 11 : 5);
    step.u16(at.target, pass.torque(control->getRTargetTorque()));
    if (loosening) {
        step.u16(at.abortTorque, pass.torque(control->getRAbortTorque()));
        step.u16(at.breakAwayTorque, pass.torque(control->getRBreakAwayTorque()));
    } else {
        step.u32(at.abortAngle, pass.angle(control->getRAbortAngle()));
        step.u8(at.hold, control->getBHoldTorqueEnabled());
        step.u16(at.holdValue, pass.torque(control->getRHoldTorqueValue()));
        step.u16(at.holdTime, pass.time(control->getRHoldTime()));
        step.u8(at.synchronisation, control->getBSynchronisation());
    }
    if (!itsMonitoring.buildMonitoringAngle(pass, step, *condition.getItsMonitoringAngle()))
        return false;
    if (loosening) {
        // 1.2 times the raw maximum angle that the angle monitoring has just written.
        const int32_t maxAngle = static_cast<int32_t>(step.readU32(itsLayout.monitoringMaxAngle));
        const double limit = maxAngle * 1.2;
        step.u32(at.abortAngle, static_cast<int64_t>(itsLayout.roundsLooseningAngleLimit ? std::floor(limit + 0.5)
                                                                                         : std::trunc(limit)));
        if (itsLayout.roundsLooseningAngleLimit)
            step.u32(itsLayout.angleMaxRewrite, maxAngle);
    }
    if (!itsMonitoring.buildMonitoringTorque(pass, step, *condition.getItsMonitoringTorque()))
        return false;
    if (loosening)
        step.u8(itsLayout.torqueMonitoringMode, 1);
    return buildAdditionalMonitoringConditions(pass, step, condition);
}

bool BTPSetControlBuilder::buildControlAngle(BTProgramPass& pass, BTRecordFields& step,
                                             const StopCondition& condition) const
{
    const int32_t strategy = condition.getStrategyType();
    const auto* control = dynamic_cast<const ControlAngle*>(&condition);
    if ((strategy != kControlTightening && strategy != kControlLoosening) || control == nullptr) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildControlAngle",
             "try to convert undefined strategy=" + std::to_string(strategy));
        return false;
    }
    const BTControlLayout::Angle& at = itsLayout.angle;
    const bool loosening = strategy == kControlLoosening;
    step.u8(itsLayout.code, loosening ? 12 : 6);
    step.u32(at.target, pass.angle(control->getRTargetAngle()));
    step.u16(at.abortTorque, pass.torque(control->getRAbortTorque()));
    if (!loosening) {
        step.u16(at.torsion, pass.torqueRate(control->getRTorsionValue()));
        step.u16(at.torsionConstant, kTorsionConstant);
    }
    if (!buildMonitorings(pass, step, condition, true))
        return false;
    if (loosening)
        step.u8(itsLayout.torqueMonitoringMode, 1);
    return buildAdditionalMonitoringConditions(pass, step, condition);
}

namespace {
// The fields that the torque-and-angle and torque-or-angle controls share.
template <typename Control>
void writeTorqueAngleControl(BTProgramPass& pass, BTRecordFields& step, const BTControlLayout::TorqueAngle& at,
                             const Control& control)
{
    step.u16(at.targetTorque, pass.torque(control.getRTargetTorque()));
    step.u32(at.targetAngle, pass.angle(control.getRTargetAngle()));
    step.u8(at.hold, control.getBHoldTorqueEnabled());
    step.u16(at.holdValue, pass.torque(control.getRHoldTorqueValue()));
    step.u16(at.holdTime, pass.time(control.getRHoldTime()));
    step.u8(at.synchronisation, control.getBSynchronisation());
    step.u16(at.torsion, pass.torqueRate(control.getRTorsionValue()));
    step.u16(at.torsionConstant, kTorsionConstant);
}
} // namespace

bool BTPSetControlBuilder::buildControlTorqueANDAngle(BTProgramPass& pass, BTRecordFields& step,
                                                      const StopCondition& condition) const
{
    const int32_t strategy = condition.getStrategyType();
    const auto* control = dynamic_cast<const ControlTorqueANDAngle*>(&condition);
    if (strategy != kControlTightening || control == nullptr) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildControlTorqueANDAngle",
             "Unexpected strategy=" + std::to_string(strategy));
        return false;
    }
    step.u8(itsLayout.code, 8);
    writeTorqueAngleControl(pass, step, itsLayout.torqueAngle, *control);
    step.u16(itsLayout.torqueAngle.abortTorque, pass.torque(control->getRAbortTorque()));
    step.u32(itsLayout.torqueAngle.abortAngle, pass.angle(control->getRAbortAngle()));
    if (!buildMonitorings(pass, step, condition, true))
        return false;
    return buildAdditionalMonitoringConditions(pass, step, condition);
}

bool BTPSetControlBuilder::buildControlTorqueORAngle(BTProgramPass& pass, BTRecordFields& step,
                                                     const StopCondition& condition) const
{
    const int32_t strategy = condition.getStrategyType();
    const auto* control = dynamic_cast<const ControlTorqueORAngle*>(&condition);
    if (strategy != kControlTightening || control == nullptr) {
        KLOG(Loggable::ERROR, itsLayout.file, "buildControlTorqueORAngle",
             "Unexpected strategy=" + std::to_string(strategy));
        return false;
    }
    step.u8(itsLayout.code, 7);
    writeTorqueAngleControl(pass, step, itsLayout.torqueAngle, *control);
    if (!buildMonitorings(pass, step, condition, true))
        return false;
    return buildAdditionalMonitoringConditions(pass, step, condition);
}

bool BTPSetControlBuilder::buildControlPrevailing(BTProgramPass& pass, BTRecordFields& step,
                                                  const StopCondition& condition) const
{
    const auto* control = dynamic_cast<const ControlPrevailing*>(&condition);
    if (control == nullptr) {
        // A prevailing strategy holding another control: nothing of it fits the prevailing fields.
        KLOG(Loggable::ERROR, itsLayout.file, "buildControlPrevailing",
             "Unexpected tStopCondition=" + std::to_string(condition.getType()));
        return false;
    }
    const BTControlLayout::Prevailing& at = itsLayout.prevailing;
    const bool nokShown = itsLayout.displaysPrevailingNok && control->getBDisplayOnNok()
                          && control->getTEnumResult() == 2;
    step.u16(at.threshold, pass.torque(control->getRPrevailingThreshold()));
    step.u16(at.constant, pass.torque(control->getRPrevailingTorqueConstantValue()));
    step.u8(at.offset, control->getTEnumPrevailingTorqueOffset());
    step.u8(at.result, nokShown ? 4 : control->getTEnumResult());
    step.u8(at.offsetValue, control->getTPrevailingTorqueOffsetValue());
    step.u8(at.offsetLevelType, control->getTPrevailingOffsetLevelType());
    step.u16(at.abortTorqueMax, pass.torque(control->getRAbortTorqueMax()));
    step.u16(at.abortTorqueMin, pass.torque(control->getRAbortTorqueMin()));
    if (condition.getStrategyType() == kControlPrevailingForward) {
        step.u8(itsLayout.code, 2);
        const int32_t start = control->getTEnumStart();
        const int32_t end = control->getTEnumEnd();
        // Start and end of the measuring window: 0 an angle, 1 a time; start 2 no window.
        const auto windowValue = [&](int32_t kind, double value) {
            return kind == 0 ? pass.angle(value) : pass.time(value);
        };
        if (start == 2) {
            step.u32(at.windowStart, 0);
            step.u8(at.windowCode, 4);
            step.u32(at.windowEnd, 0);
        } else if ((start == 0 || start == 1) && (end == 0 || end == 1)) {
            static const uint8_t kWindowCodes[2][2] = {{0, 1}, {3, 2}};
            step.u32(at.windowStart, windowValue(start, control->getRStartValue()));
            step.u8(at.windowCode, kWindowCodes[start][end]);
            step.u32(at.windowEnd, windowValue(end, control->getREndValue()));
        } else {
            KLOG(Loggable::ERROR, itsLayout.file, "buildControlPrevailing", "Bad prevailing start / end configuration");
            return false;
        }
    } else {
        step.u8(itsLayout.code, 1);
        step.u16(at.target, pass.torque(control->getRTargetTorque()));
        step.u32(at.backAngle1, pass.angle(control->getRBackAngle1()));
        step.u32(at.backAngle2, pass.angle(control->getRBackAngle2()));
        step.u32(at.abortAngle, pass.angle(control->getRAbortAngle()));
    }
    if (!buildMonitorings(pass, step, condition, false))
        return false;
    step.u8(itsLayout.torqueMonitoringMode, 0);
    return buildAdditionalMonitoringConditions(pass, step, condition);
}

bool BTPSetControlBuilder::buildAdditionalMonitoringConditions(BTProgramPass& pass, BTRecordFields& step,
                                                               const StopCondition& condition) const
{
    step.u8(itsLayout.resetNbPulses, condition.getResetNbPulses());
    for (const MonitoringCondition* monitoring : condition.getItsAdditionalMonitoringCondition()) {
        if (monitoring == nullptr)
            continue;
        const BTPSetMonitoringBuilder& b = itsMonitoring;
        bool written = true;
        switch (monitoring->getType()) {
        case MONITORING_CURRENT:
            written = b.buildMonitoringCurrent(pass, step, static_cast<const MonitoringCurrent&>(*monitoring));
            break;
        case MONITORING_SLIP_OFF:
            written = b.buildMonitoringSlipOff(pass, step, static_cast<const MonitoringSlipOff&>(*monitoring));
            break;
        case MONITORING_STICK_SLIP:
            written = b.buildMonitoringStickSlip(pass, step, static_cast<const MonitoringStickSlip&>(*monitoring));
            break;
        case MONITORING_YIELD_POINT:
            written = b.buildMonitoringYieldPoint(pass, step, static_cast<const MonitoringYieldPoint&>(*monitoring));
            break;
        case MONITORING_TORQUE_RATE:
            written = b.buildMonitoringTorqueRate(pass, step, static_cast<const MonitoringTorqueRate&>(*monitoring));
            break;
        case MONITORING_2ND_PART_ANGLE:
            written = b.buildMonitoring2ndPartAngle(pass, step,
                                                    static_cast<const Monitoring2ndPartAngle&>(*monitoring));
            break;
        case MONITORING_2ND_SENSOR:
            written = b.buildMonitoring2ndSensor(pass, step, static_cast<const Monitoring2ndSensor&>(*monitoring));
            break;
        case MONITORING_REHIT:
            written = b.buildMonitoringRehit(pass, step, static_cast<const MonitoringRehit&>(*monitoring));
            break;
        case MONITORING_TIME:
            written = b.buildMonitoringTime(pass, step, static_cast<const MonitoringTime&>(*monitoring));
            break;
        case MONITORING_TORQUE_RATIO:
            written = b.buildMonitoringTorqueRatio(pass, step, static_cast<const MonitoringTorqueRatio&>(*monitoring));
            break;
        case MONITORING_RUNDOWN_ANGLE:
            written = b.buildMonitoringRundownAngle(pass, step,
                                                    static_cast<const MonitoringRundownAngle&>(*monitoring));
            break;
        case MONITORING_PULSES:
            if (b.hasPulses()) {
                written = b.buildMonitoringPulses(pass, step, static_cast<const MonitoringPulses&>(*monitoring));
                break;
            }
            [[fallthrough]];
        default:
            KLOG(Loggable::WARNING, itsLayout.file, "buildAdditionalMonitoringConditions",
                 "Unexpected tMonitoringCondition=" + std::to_string(static_cast<int32_t>(monitoring->getType())));
            break;
        }
        if (!written)
            return false;
    }
    return step.ok();
}
