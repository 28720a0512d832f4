#include "toolframes/BTFramePSetMonitoringV42.h"

namespace {
BTMonitoringLayout makeMonitoringV42()
{
    BTMonitoringLayout l;
    l.file = "BTFramePSetMonitoringV42.cpp";
    l.torque.presence = 151;
    l.torque.offsetReset = 20;
    l.torque.torqueReset = 21;
    l.torque.mode = 167;
    l.torque.min = 168;
    l.torque.max = 170;
    l.angle.presence = 152;
    l.angle.threshold = 2;
    l.angle.angleReset = 22;
    l.angle.latchThreshold = 23;
    l.angle.mode = 172;
    l.angle.min = 173;
    l.angle.max = 177;
    l.current.presence = 153;
    l.current.monitoring = 181;
    l.current.mode = 182;
    l.current.min = 183;
    l.current.max = 185;
    l.current.factor = 187;
    l.current.tolerance = 189;
    l.current.threshold = 191;
    l.slipOff.presence = 154;
    l.slipOff.threshold = 193;
    l.slipOff.torqueDrop = 195;
    l.slipOff.angle = 197;
    l.stickSlip.presence = 155;
    l.stickSlip.threshold = 201;
    l.stickSlip.slips = 203;
    l.secondSensor.torquePresence = 156;
    l.secondSensor.anglePresence = 160;
    l.secondSensor.torqueMode = 205;
    l.secondSensor.torqueTolerance = 206;
    l.secondSensor.angleMode = 247;
    l.secondSensor.angleTolerance = 248;
    l.yieldPoint.presence = 157;
    l.yieldPoint.monitoring = 208;
    l.yieldPoint.ratioKind = 209;
    l.yieldPoint.ratio = 210;
    l.yieldPoint.samples = 212;
    l.yieldPoint.plasticAngle = 214;
    l.yieldPoint.maxTorqueRate = 218;
    l.yieldPoint.minTorqueRate = 220;
    l.secondPartAngle.presence = 159;
    l.secondPartAngle.min1 = 229;
    l.secondPartAngle.min2 = 233;
    l.secondPartAngle.max1 = 237;
    l.secondPartAngle.max2 = 241;
    l.secondPartAngle.crossOverTorque = 245;
    l.time.presence = 161;
    l.time.min = 252;
    l.time.max = 254;
    l.rehit.presence = 162;
    l.rehit.threshold = 256;
    l.rehit.angle = 258;
    l.rehit.torque = 262;
    l.torqueRatio.presence = 165;
    l.torqueRatio.limit = 281;
    l.rundownAngle.presence = 166;
    l.rundownAngle.min = 283;
    l.rundownAngle.max = 287;
    l.rundownAngle.completeTorque = 291;
    l.rundownAngle.threshold = 293;
    return l;
}
} // namespace

BTFramePSetMonitoringV42::BTFramePSetMonitoringV42() : BTPSetMonitoringBuilder(layout()) {}

const BTMonitoringLayout& BTFramePSetMonitoringV42::layout()
{
    static const BTMonitoringLayout table = makeMonitoringV42();
    return table;
}
