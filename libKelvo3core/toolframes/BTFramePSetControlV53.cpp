#include "toolframes/BTFramePSetControlV53.h"

#include "toolframes/BTFramePSetControlV47.h"
#include "toolframes/BTFramePSetMonitoringV53.h"

namespace {
// The V47 table one byte further from the control area on, the ResetNbPulses byte at 23, and the raw maximum angle
// written once more after the loosening angle limit.
BTControlLayout makeControlV53()
{
    BTControlLayout l = BTFramePSetControlV47::layout();
    l.file = "BTFramePSetControlV53.cpp";
    l.torqueMonitoringMode = 169;
    l.monitoringMaxAngle = 179;
    l.angleMaxRewrite = 179;
    l.resetNbPulses = 23;
    l.torque.target = 31;
    l.torque.abortTorque = 33;
    l.torque.breakAwayTorque = 35;
    l.torque.abortAngle = 37;
    l.torque.hold = 41;
    l.torque.holdValue = 42;
    l.torque.holdTime = 44;
    l.torque.synchronisation = 46;
    l.angle.target = 31;
    l.angle.abortTorque = 35;
    l.angle.torsion = 37;
    l.angle.torsionConstant = 39;
    l.torqueAngle.targetTorque = 31;
    l.torqueAngle.targetAngle = 33;
    l.torqueAngle.abortTorque = 37;
    l.torqueAngle.abortAngle = 39;
    l.torqueAngle.hold = 43;
    l.torqueAngle.holdValue = 44;
    l.torqueAngle.holdTime = 46;
    l.torqueAngle.synchronisation = 48;
    l.torqueAngle.torsion = 49;
    l.torqueAngle.torsionConstant = 51;
    l.prevailing.constant = 31;
    l.prevailing.offset = 33;
    l.prevailing.result = 34;
    l.prevailing.offsetValue = 35;
    l.prevailing.offsetLevelType = 36;
    l.prevailing.windowStart = 37;
    l.prevailing.windowCode = 41;
    l.prevailing.windowEnd = 42;
    l.prevailing.abortTorqueMax = 46;
    l.prevailing.abortTorqueMin = 48;
    l.prevailing.target = 50;
    l.prevailing.backAngle1 = 52;
    l.prevailing.backAngle2 = 56;
    l.prevailing.abortAngle = 60;
    return l;
}
} // namespace

BTFramePSetControlV53::BTFramePSetControlV53() : BTPSetControlBuilder(layout(), BTFramePSetMonitoringV53::layout()) {}

const BTControlLayout& BTFramePSetControlV53::layout()
{
    static const BTControlLayout table = makeControlV53();
    return table;
}
