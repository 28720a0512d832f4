#include "toolframes/BTPSetMonitoringBuilder.h"

#include "conditions/Monitoring2ndPartAngle.h"
#include "conditions/Monitoring2ndSensor.h"
#include "conditions/MonitoringAngle.h"
#include "conditions/MonitoringCurrent.h"
#include "conditions/MonitoringPulses.h"
#include "conditions/MonitoringRehit.h"
#include "conditions/MonitoringRundownAngle.h"
#include "conditions/MonitoringSlipOff.h"
#include "conditions/MonitoringStickSlip.h"
#include "conditions/MonitoringTime.h"
#include "conditions/MonitoringTorque.h"
#include "conditions/MonitoringTorqueRate.h"
#include "conditions/MonitoringTorqueRatio.h"
#include "conditions/MonitoringYieldPoint.h"
#include "toolframes/BTProgramPass.h"
#include "toolframes/BTRecordFields.h"
#include "toolparams/ToolParameters.h"

#include <cmath>
#include <string>

namespace {
// The value truncated toward zero (0 for a value no integer field could hold); the field keeps its low bits.
int64_t truncatedForMonitoring(double value)
{
    return std::isfinite(value) && std::fabs(value) < 9.0e18 ? static_cast<int64_t>(value) : 0;
}
} // namespace

bool BTPSetMonitoringBuilder::buildMonitoring2ndPartAngle(BTProgramPass& pass, BTRecordFields& step,
                                                          const Monitoring2ndPartAngle& monitoring) const
{
    const BTMonitoringLayout::SecondPartAngle& at = itsLayout.secondPartAngle;
    step.u8(at.presence, 1);
    step.u32(at.min1, pass.angle(monitoring.getRMinAngle1()));
    step.u32(at.min2, pass.angle(monitoring.getRMinAngle2()));
    step.u32(at.max1, pass.angle(monitoring.getRMaxAngle1()));
    step.u32(at.max2, pass.angle(monitoring.getRMaxAngle2()));
    step.u16(at.crossOverTorque, pass.torque(monitoring.getRCrossOverTorque()));
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoring2ndSensor(BTProgramPass& pass, BTRecordFields& step,
                                                       const Monitoring2ndSensor& monitoring) const
{
    const BTMonitoringLayout::SecondSensor& at = itsLayout.secondSensor;
    step.u8(at.torquePresence, 1);
    step.u8(at.anglePresence, 1);
    step.u8(at.torqueMode, monitoring.getEMode());
    step.u16(at.torqueTolerance, pass.torque(monitoring.getRTorqueConsistencyTolerance()));
    step.u8(at.angleMode, monitoring.getEMode());
    step.u32(at.angleTolerance, pass.angle(monitoring.getRAngleConsistencyTolerance()));
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoringAngle(BTProgramPass& pass, BTRecordFields& step,
                                                   const MonitoringAngle& monitoring) const
{
    const BTMonitoringLayout::Angle& at = itsLayout.angle;
    step.u8(at.presence, 1);
    step.u16(at.threshold, pass.torque(monitoring.getRAngleThreshold()));
    step.u8(at.angleReset, monitoring.getBAngleReset());
    step.u8(at.latchThreshold, monitoring.getBLatchThreshold());
    step.u8(at.mode, monitoring.getTEnumAngleMonitoring());
    step.u32(at.min, pass.angle(monitoring.getRMinAngle()));
    step.u32(at.max, pass.angle(monitoring.getRMaxAngle()));
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoringCurrent(BTProgramPass& pass, BTRecordFields& step,
                                                     const MonitoringCurrent& monitoring) const
{
    const BTMonitoringLayout::Current& at = itsLayout.current;
    step.u8(at.presence, 1);
    step.u8(at.monitoring, monitoring.getTEnumCurrentMonitoring());
    step.u8(at.mode, monitoring.getTEnumCurrentMode());
    switch (monitoring.getTEnumCurrentMode()) {
    case 0:
        step.u16(at.min, pass.current(monitoring.getRMinCurrent()));
        step.u16(at.max, pass.current(monitoring.getRMaxCurrent()));
        step.u16(at.factor, 0);
        step.u16(at.threshold, 0);
        return step.ok();
    case 1:
        step.u16(at.factor, truncatedForMonitoring(pass.getTool().getTorqueCurrentFactor() * 1000.0));
        step.u16(at.threshold, pass.torque(monitoring.getRCurrentThreshold()));
        step.u16(at.tolerance, pass.torque(monitoring.getRCurrentTolerance()));
        return step.ok();
    default:
        KLOG(Loggable::ERROR, itsLayout.file, "buildMonitoringCurrent",
             "Unexpected current mode=" + std::to_string(monitoring.getTEnumCurrentMode()));
        return false;
    }
}

bool BTPSetMonitoringBuilder::buildMonitoringPulses(BTProgramPass& /*pass*/, BTRecordFields& step,
                                                    const MonitoringPulses& monitoring) const
{
    const BTMonitoringLayout::Pulses& at = itsLayout.pulses;
    step.u8(at.presence, 1);
    step.u8(at.min, monitoring.getMinNbPulses());
    step.u8(at.max, monitoring.getMaxNbPulses());
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoringRehit(BTProgramPass& pass, BTRecordFields& step,
                                                   const MonitoringRehit& monitoring) const
{
    const BTMonitoringLayout::Rehit& at = itsLayout.rehit;
    step.u8(at.presence, 1);
    step.u16(at.threshold, pass.torque(monitoring.getRRehitThreshold()));
    step.u32(at.angle, pass.angle(monitoring.getRRehitAngle()));
    step.u16(at.torque, pass.torque(monitoring.getRRehitTorque()));
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoringRundownAngle(BTProgramPass& pass, BTRecordFields& step,
                                                          const MonitoringRundownAngle& monitoring) const
{
    const BTMonitoringLayout::RundownAngle& at = itsLayout.rundownAngle;
    step.u8(at.presence, 1);
    step.u32(at.min, pass.angle(monitoring.getRRundownMinAngle()));
    step.u32(at.max, pass.angle(monitoring.getRRundownMaxAngle()));
    step.u16(at.completeTorque, pass.torque(monitoring.getRRundownCompleteTorque()));
    step.u16(at.threshold, pass.torque(monitoring.getRRundownAngleThreshold()));
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoringSlipOff(BTProgramPass& pass, BTRecordFields& step,
                                                     const MonitoringSlipOff& monitoring) const
{
    const BTMonitoringLayout::SlipOff& at = itsLayout.slipOff;
    step.u8(at.presence, 1);
    step.u16(at.threshold, pass.torque(monitoring.getRSlipOffAngleThreshold()));
    step.u16(at.torqueDrop, truncatedForMonitoring(monitoring.getRTorqueDrop()));
    step.u32(at.angle, pass.angle(monitoring.getRSlipOffAngle()));
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoringStickSlip(BTProgramPass& pass, BTRecordFields& step,
                                                       const MonitoringStickSlip& monitoring) const
{
    const BTMonitoringLayout::StickSlip& at = itsLayout.stickSlip;
    step.u8(at.presence, 1);
    step.u16(at.threshold, pass.torque(monitoring.getRStickSlipMonitoringThreshold()));
    step.u16(at.slips, monitoring.getINbSlips());
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoringTime(BTProgramPass& pass, BTRecordFields& step,
                                                  const MonitoringTime& monitoring) const
{
    const BTMonitoringLayout::Time& at = itsLayout.time;
    step.u8(at.presence, 1);
    step.u16(at.min, pass.time(monitoring.getRMinTime()));
    step.u16(at.max, pass.time(monitoring.getRMaxTime()));
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoringTorque(BTProgramPass& pass, BTRecordFields& step,
                                                    const MonitoringTorque& monitoring) const
{
    const BTMonitoringLayout::Torque& at = itsLayout.torque;
    step.u8(at.presence, 1);
    step.u8(at.offsetReset, monitoring.getBOffsetReset());
    step.u8(at.torqueReset, monitoring.getBTorqueReset());
    step.u8(at.mode, monitoring.getTEnumTorqueMonitoring());
    step.u16(at.min, pass.torque(monitoring.getRMinTorque()));
    step.u16(at.max, pass.torque(monitoring.getRMaxTorque()));
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoringTorqueRate(BTProgramPass& /*pass*/, BTRecordFields& /*step*/,
                                                        const MonitoringTorqueRate& /*monitoring*/) const
{
    KLOG(Loggable::ERROR, itsLayout.file, "buildMonitoringTorqueRate", "Torque rate monitoring is not yet implemented");
    return false;
}

bool BTPSetMonitoringBuilder::buildMonitoringTorqueRatio(BTProgramPass& /*pass*/, BTRecordFields& step,
                                                         const MonitoringTorqueRatio& monitoring) const
{
    const BTMonitoringLayout::TorqueRatio& at = itsLayout.torqueRatio;
    step.u8(at.presence, 1);
    step.u16(at.limit, truncatedForMonitoring(monitoring.getRTorqueRatioLimit() * 100.0));
    return step.ok();
}

bool BTPSetMonitoringBuilder::buildMonitoringYieldPoint(BTProgramPass& pass, BTRecordFields& step,
                                                        const MonitoringYieldPoint& monitoring) const
{
    const BTMonitoringLayout::YieldPoint& at = itsLayout.yieldPoint;
    // Raw torque per raw degree; a tool whose degree is no raw step at all gets 0.
    const uint32_t degree = static_cast<uint32_t>(pass.angle(1.0));
    const auto perDegree = [&](double rate) -> int64_t {
        return degree == 0 ? 0 : static_cast<uint32_t>(pass.torque(rate)) / degree;
    };
    step.u8(at.presence, 1);
    step.u8(at.monitoring, monitoring.getTEnumYieldPointMonitoring());
    step.u8(at.ratioKind, monitoring.getTEnumYieldRatio());
    step.u16(at.ratio, truncatedForMonitoring(monitoring.getRYieldRatio()));
    step.u16(at.samples, truncatedForMonitoring(monitoring.getRTorqueRateSamplesNb()));
    step.u32(at.plasticAngle, pass.angle(monitoring.getRTargetPlasticAngle()));
    step.u16(at.maxTorqueRate, perDegree(monitoring.getRAbortMaxTorqueRate()));
    step.u16(at.minTorqueRate, perDegree(monitoring.getRAbortMinTorqueRate()));
    return step.ok();
}
