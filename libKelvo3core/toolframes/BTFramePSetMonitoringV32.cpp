#include "toolframes/BTFramePSetMonitoringV32.h"

namespace {
BTMonitoringLayout makeMonitoringV32()
{
    BTMonitoringLayout l;
    l.file = "BTFramePSetMonitoringV32.cpp";
    l.torque.presence = 148;
    l.torque.offsetReset = 17;
    l.torque.torqueReset = 18;
    l.torque.mode = 164;
    l.torque.min = 165;
    l.torque.max = 167;
    l.angle.presence = 149;
    l.angle.threshold = 2;
    l.angle.angleReset = 19;
    l.angle.latchThreshold = 20;
    l.angle.mode = 169;
    l.angle.min = 170;
    l.angle.max = 174;
    l.current.presence = 150;
    l.current.monitoring = 178;
    l.current.mode = 179;
    l.current.min = 180;
    l.current.max = 182;
    l.current.factor = 184;
    l.current.tolerance = 186;
    l.current.threshold = 188;
    l.slipOff.presence = 151;
    l.slipOff.threshold = 190;
    l.slipOff.torqueDrop = 192;
    l.slipOff.angle = 194;
    l.stickSlip.presence = 152;
    l.stickSlip.threshold = 198;
    l.stickSlip.slips = 200;
    l.secondSensor.torquePresence = 153;
    l.secondSensor.anglePresence = 157;
    l.secondSensor.torqueMode = 202;
    l.secondSensor.torqueTolerance = 203;
    l.secondSensor.angleMode = 244;
    l.secondSensor.angleTolerance = 245;
    l.yieldPoint.presence = 154;
    l.yieldPoint.monitoring = 205;
    l.yieldPoint.ratioKind = 206;
    l.yieldPoint.ratio = 207;
    l.yieldPoint.samples = 209;
    l.yieldPoint.plasticAngle = 211;
    l.yieldPoint.maxTorqueRate = 215;
    l.yieldPoint.minTorqueRate = 217;
    l.secondPartAngle.presence = 156;
    l.secondPartAngle.min1 = 226;
    l.secondPartAngle.min2 = 230;
    l.secondPartAngle.max1 = 234;
    l.secondPartAngle.max2 = 238;
    l.secondPartAngle.crossOverTorque = 242;
    l.time.presence = 158;
    l.time.min = 249;
    l.time.max = 251;
    l.rehit.presence = 159;
    l.rehit.threshold = 253;
    l.rehit.angle = 255;
    l.rehit.torque = 259;
    l.torqueRatio.presence = 162;
    l.torqueRatio.limit = 278;
    l.rundownAngle.presence = 163;
    l.rundownAngle.min = 280;
    l.rundownAngle.max = 284;
    l.rundownAngle.completeTorque = 288;
    l.rundownAngle.threshold = 290;
    return l;
}
} // namespace

BTFramePSetMonitoringV32::BTFramePSetMonitoringV32() : BTPSetMonitoringBuilder(layout()) {}

const BTMonitoringLayout& BTFramePSetMonitoringV32::layout()
{
    static const BTMonitoringLayout table = makeMonitoringV32();
    return table;
}
