#include "toolframes/BTFramePSetMonitoringV62.h"

namespace {
BTMonitoringLayout makeMonitoringV62()
{
    BTMonitoringLayout l;
    l.file = "BTFramePSetMonitoringV62.cpp";
    l.torque.presence = 162;
    l.torque.offsetReset = 30;
    l.torque.torqueReset = 31;
    l.torque.mode = 179;
    l.torque.min = 180;
    l.torque.max = 182;
    l.angle.presence = 163;
    l.angle.threshold = 2;
    l.angle.angleReset = 32;
    l.angle.latchThreshold = 34;
    l.angle.mode = 184;
    l.angle.min = 185;
    l.angle.max = 189;
    l.current.presence = 164;
    l.current.monitoring = 193;
    l.current.mode = 194;
    l.current.min = 195;
    l.current.max = 197;
    l.current.factor = 199;
    l.current.tolerance = 201;
    l.current.threshold = 203;
    l.slipOff.presence = 165;
    l.slipOff.threshold = 205;
    l.slipOff.torqueDrop = 207;
    l.slipOff.angle = 209;
    l.stickSlip.presence = 166;
    l.stickSlip.threshold = 213;
    l.stickSlip.slips = 215;
    l.secondSensor.torquePresence = 167;
    l.secondSensor.anglePresence = 171;
    l.secondSensor.torqueMode = 217;
    l.secondSensor.torqueTolerance = 218;
    l.secondSensor.angleMode = 259;
    l.secondSensor.angleTolerance = 260;
    l.yieldPoint.presence = 168;
    l.yieldPoint.monitoring = 220;
    l.yieldPoint.ratioKind = 221;
    l.yieldPoint.ratio = 222;
    l.yieldPoint.samples = 224;
    l.yieldPoint.plasticAngle = 226;
    l.yieldPoint.maxTorqueRate = 230;
    l.yieldPoint.minTorqueRate = 232;
    l.secondPartAngle.presence = 170;
    l.secondPartAngle.min1 = 241;
    l.secondPartAngle.min2 = 245;
    l.secondPartAngle.max1 = 249;
    l.secondPartAngle.max2 = 253;
    l.secondPartAngle.crossOverTorque = 257;
    l.time.presence = 172;
    l.time.min = 264;
    l.time.max = 266;
    l.rehit.presence = 173;
    l.rehit.threshold = 268;
    l.rehit.angle = 270;
    l.rehit.torque = 274;
    l.torqueRatio.presence = 176;
    l.torqueRatio.limit = 293;
    l.rundownAngle.presence = 177;
    l.rundownAngle.min = 295;
    l.rundownAngle.max = 299;
    l.rundownAngle.completeTorque = 303;
    l.rundownAngle.threshold = 305;
    l.pulses.presence = 178;
    l.pulses.min = 307;
    l.pulses.max = 308;
    return l;
}
} // namespace

BTFramePSetMonitoringV62::BTFramePSetMonitoringV62() : BTPSetMonitoringBuilder(layout()) {}

const BTMonitoringLayout& BTFramePSetMonitoringV62::layout()
{
    static const BTMonitoringLayout table = makeMonitoringV62();
    return table;
}
