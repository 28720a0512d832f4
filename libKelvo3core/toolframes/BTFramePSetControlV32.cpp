#include "toolframes/BTFramePSetControlV32.h"

#include "toolframes/BTFramePSetMonitoringV32.h"

namespace {
BTControlLayout makeControlV32()
{
    BTControlLayout l;
    l.file = "BTFramePSetControlV32.cpp";
    l.code = 0;
    l.torqueMonitoringMode = 164;
    l.monitoringMaxAngle = 174;
    l.torque.target = 27;
    l.torque.abortTorque = 29;
    l.torque.breakAwayTorque = 31;
    l.torque.abortAngle = 33;
    l.torque.hold = 37;
    l.torque.holdValue = 38;
    l.torque.holdTime = 40;
    l.torque.synchronisation = 42;
    l.angle.target = 27;
    l.angle.abortTorque = 31;
    l.angle.torsion = 33;
    l.angle.torsionConstant = 35;
    l.torqueAngle.targetTorque = 27;
    l.torqueAngle.targetAngle = 29;
    l.torqueAngle.abortTorque = 33;
    l.torqueAngle.abortAngle = 35;
    l.torqueAngle.hold = 39;
    l.torqueAngle.holdValue = 40;
    l.torqueAngle.holdTime = 42;
    l.torqueAngle.synchronisation = 44;
    l.torqueAngle.torsion = 45;
    l.torqueAngle.torsionConstant = 47;
    l.prevailing.threshold = 2;
    l.prevailing.constant = 27;
    l.prevailing.offset = 29;
    l.prevailing.result = 30;
    l.prevailing.offsetValue = 31;
    l.prevailing.abortTorqueMax = 41;
    l.prevailing.abortTorqueMin = 43;
    l.prevailing.windowStart = 32;
    l.prevailing.windowCode = 36;
    l.prevailing.windowEnd = 37;
    l.prevailing.target = 45;
    l.prevailing.backAngle1 = 47;
    l.prevailing.backAngle2 = 51;
    l.prevailing.abortAngle = 55;
    return l;
}
} // namespace

BTFramePSetControlV32::BTFramePSetControlV32() : BTPSetControlBuilder(layout(), BTFramePSetMonitoringV32::layout()) {}

const BTControlLayout& BTFramePSetControlV32::layout()
{
    static const BTControlLayout table = makeControlV32();
    return table;
}
