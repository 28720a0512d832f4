#include "toolframes/BTFramePSetMonitoringV40.h"

namespace {
BTMonitoringLayout makeMonitoringV40()
{
    BTMonitoringLayout l;
    l.file = "BTFramePSetMonitoringV40.cpp";
    l.torque.presence = 150;
    l.torque.offsetReset = 19;
    l.torque.torqueReset = 20;
    l.torque.mode = 166;
    l.torque.min = 167;
    l.torque.max = 169;
    l.angle.presence = 151;
    l.angle.threshold = 2;
    l.angle.angleReset = 21;
    l.angle.latchThreshold = 22;
    l.angle.mode = 171;
    l.angle.min = 172;
    l.angle.max = 176;
    l.current.presence = 152;
    l.current.monitoring = 180;
    l.current.mode = 181;
    l.current.min = 182;
    l.current.max = 184;
    l.current.factor = 186;
    l.current.tolerance = 188;
    l.current.threshold = 190;
    l.slipOff.presence = 153;
    l.slipOff.threshold = 192;
    l.slipOff.torqueDrop = 194;
    l.slipOff.angle = 196;
    l.stickSlip.presence = 154;
    l.stickSlip.threshold = 200;
    l.stickSlip.slips = 202;
    l.secondSensor.torquePresence = 155;
    l.secondSensor.anglePresence = 159;
    l.secondSensor.torqueMode = 204;
    l.secondSensor.torqueTolerance = 205;
    l.secondSensor.angleMode = 246;
    l.secondSensor.angleTolerance = 247;
    l.yieldPoint.presence = 156;
    l.yieldPoint.monitoring = 207;
    l.yieldPoint.ratioKind = 208;
    l.yieldPoint.ratio = 209;
    l.yieldPoint.samples = 211;
    l.yieldPoint.plasticAngle = 213;
    l.yieldPoint.maxTorqueRate = 217;
    l.yieldPoint.minTorqueRate = 219;
    l.secondPartAngle.presence = 158;
    l.secondPartAngle.min1 = 228;
    l.secondPartAngle.min2 = 232;
    l.secondPartAngle.max1 = 236;
    l.secondPartAngle.max2 = 240;
    l.secondPartAngle.crossOverTorque = 244;
    l.time.presence = 160;
    l.time.min = 251;
    l.time.max = 253;
    l.rehit.presence = 161;
    l.rehit.threshold = 255;
    l.rehit.angle = 257;
    l.rehit.torque = 261;
    l.torqueRatio.presence = 164;
    l.torqueRatio.limit = 280;
    l.rundownAngle.presence = 165;
    l.rundownAngle.min = 282;
    l.rundownAngle.max = 286;
    l.rundownAngle.completeTorque = 290;
    l.rundownAngle.threshold = 292;
    return l;
}
} // namespace

BTFramePSetMonitoringV40::BTFramePSetMonitoringV40() : BTPSetMonitoringBuilder(layout()) {}

const BTMonitoringLayout& BTFramePSetMonitoringV40::layout()
{
    static const BTMonitoringLayout table = makeMonitoringV40();
    return table;
}
