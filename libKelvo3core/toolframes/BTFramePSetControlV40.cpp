#include "toolframes/BTFramePSetControlV40.h"

#include "toolframes/BTFramePSetMonitoringV40.h"

namespace {
BTControlLayout makeControlV40()
{
    BTControlLayout l;
    l.file = "BTFramePSetControlV40.cpp";
    l.code = 0;
    l.torqueMonitoringMode = 166;
    l.monitoringMaxAngle = 176;
    l.torque.target = 29;
    l.torque.abortTorque = 31;
    l.torque.breakAwayTorque = 33;
    l.torque.abortAngle = 35;
    l.torque.hold = 39;
    l.torque.holdValue = 40;
    l.torque.holdTime = 42;
    l.torque.synchronisation = 44;
    l.angle.target = 29;
    l.angle.abortTorque = 33;
    l.angle.torsion = 35;
    l.angle.torsionConstant = 37;
    l.torqueAngle.targetTorque = 29;
    l.torqueAngle.targetAngle = 31;
    l.torqueAngle.abortTorque = 35;
    l.torqueAngle.abortAngle = 37;
    l.torqueAngle.hold = 41;
    l.torqueAngle.holdValue = 42;
    l.torqueAngle.holdTime = 44;
    l.torqueAngle.synchronisation = 46;
    l.torqueAngle.torsion = 47;
    l.torqueAngle.torsionConstant = 49;
    l.prevailing.threshold = 2;
    l.prevailing.constant = 29;
    l.prevailing.offset = 31;
    l.prevailing.result = 32;
    l.prevailing.offsetValue = 33;
    l.prevailing.abortTorqueMax = 43;
    l.prevailing.abortTorqueMin = 45;
    l.prevailing.windowStart = 34;
    l.prevailing.windowCode = 38;
    l.prevailing.windowEnd = 39;
    l.prevailing.target = 47;
    l.prevailing.backAngle1 = 49;
    l.prevailing.backAngle2 = 53;
    l.prevailing.abortAngle = 57;
    return l;
}
} // namespace

BTFramePSetControlV40::BTFramePSetControlV40() : BTPSetControlBuilder(layout(), BTFramePSetMonitoringV40::layout()) {}

const BTControlLayout& BTFramePSetControlV40::layout()
{
    static const BTControlLayout table = makeControlV40();
    return table;
}
