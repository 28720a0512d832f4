#include "toolframes/BTFramePSetControlV62.h"

#include "toolframes/BTFramePSetControlV56.h"
#include "toolframes/BTFramePSetMonitoringV62.h"

namespace {
// The V56 table ten bytes further behind the pulse block; the code byte and the prevailing threshold stay.
BTControlLayout makeControlV62()
{
    BTControlLayout l = BTFramePSetControlV56::layout();
    l.file = "BTFramePSetControlV62.cpp";
    l.torqueMonitoringMode = 179;
    l.monitoringMaxAngle = 189;
    l.angleMaxRewrite = 189;
    l.resetNbPulses = 33;
    l.torque.target = 41;
    l.torque.abortTorque = 43;
    l.torque.breakAwayTorque = 45;
    l.torque.abortAngle = 47;
    l.torque.hold = 51;
    l.torque.holdValue = 52;
    l.torque.holdTime = 54;
    l.torque.synchronisation = 56;
    l.angle.target = 41;
    l.angle.abortTorque = 45;
    l.angle.torsion = 47;
    l.angle.torsionConstant = 49;
    l.torqueAngle.targetTorque = 41;
    l.torqueAngle.targetAngle = 43;
    l.torqueAngle.abortTorque = 47;
    l.torqueAngle.abortAngle = 49;
    l.torqueAngle.hold = 53;
    l.torqueAngle.holdValue = 54;
    l.torqueAngle.holdTime = 56;
    l.torqueAngle.synchronisation = 58;
    l.torqueAngle.torsion = 59;
    l.torqueAngle.torsionConstant = 61;
    l.prevailing.constant = 41;
    l.prevailing.offset = 43;
    l.prevailing.result = 44;
    l.prevailing.offsetValue = 45;
    l.prevailing.offsetLevelType = 46;
    l.prevailing.windowStart = 47;
    l.prevailing.windowCode = 51;
    l.prevailing.windowEnd = 52;
    l.prevailing.abortTorqueMax = 56;
    l.prevailing.abortTorqueMin = 58;
    l.prevailing.target = 60;
    l.prevailing.backAngle1 = 62;
    l.prevailing.backAngle2 = 66;
    l.prevailing.abortAngle = 70;
    return l;
}
} // namespace

BTFramePSetControlV62::BTFramePSetControlV62() : BTPSetControlBuilder(layout(), BTFramePSetMonitoringV62::layout()) {}

const BTControlLayout& BTFramePSetControlV62::layout()
{
    static const BTControlLayout table = makeControlV62();
    return table;
}
