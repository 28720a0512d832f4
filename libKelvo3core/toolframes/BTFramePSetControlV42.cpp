#include "toolframes/BTFramePSetControlV42.h"

#include "toolframes/BTFramePSetControlV40.h"
#include "toolframes/BTFramePSetMonitoringV42.h"

namespace {
// The V40 table one byte further from the control area on; the prevailing result shows a NOK as 4.
BTControlLayout makeControlV42()
{
    BTControlLayout l = BTFramePSetControlV40::layout();
    l.file = "BTFramePSetControlV42.cpp";
    l.displaysPrevailingNok = true;
    l.torqueMonitoringMode = 167;
    l.monitoringMaxAngle = 177;
    l.torque.target = 30;
    l.torque.abortTorque = 32;
    l.torque.breakAwayTorque = 34;
    l.torque.abortAngle = 36;
    l.torque.hold = 40;
    l.torque.holdValue = 41;
    l.torque.holdTime = 43;
    l.torque.synchronisation = 45;
    l.angle.target = 30;
    l.angle.abortTorque = 34;
    l.angle.torsion = 36;
    l.angle.torsionConstant = 38;
    l.torqueAngle.targetTorque = 30;
    l.torqueAngle.targetAngle = 32;
    l.torqueAngle.abortTorque = 36;
    l.torqueAngle.abortAngle = 38;
    l.torqueAngle.hold = 42;
    l.torqueAngle.holdValue = 43;
    l.torqueAngle.holdTime = 45;
    l.torqueAngle.synchronisation = 47;
    l.torqueAngle.torsion = 48;
    l.torqueAngle.torsionConstant = 50;
    l.prevailing.constant = 30;
    l.prevailing.offset = 32;
    l.prevailing.result = 33;
    l.prevailing.offsetValue = 34;
    l.prevailing.windowStart = 35;
    l.prevailing.windowCode = 39;
    l.prevailing.windowEnd = 40;
    l.prevailing.abortTorqueMax = 44;
    l.prevailing.abortTorqueMin = 46;
    l.prevailing.target = 48;
    l.prevailing.backAngle1 = 50;
    l.prevailing.backAngle2 = 54;
    l.prevailing.abortAngle = 58;
    return l;
}
} // namespace

BTFramePSetControlV42::BTFramePSetControlV42() : BTPSetControlBuilder(layout(), BTFramePSetMonitoringV42::layout()) {}

const BTControlLayout& BTFramePSetControlV42::layout()
{
    static const BTControlLayout table = makeControlV42();
    return table;
}
