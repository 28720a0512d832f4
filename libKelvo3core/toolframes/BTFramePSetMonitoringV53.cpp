#include "toolframes/BTFramePSetMonitoringV53.h"

namespace {
BTMonitoringLayout makeMonitoringV53()
{
    BTMonitoringLayout l;
    l.file = "BTFramePSetMonitoringV53.cpp";
    l.torque.presence = 152;
    l.torque.offsetReset = 20;
    l.torque.torqueReset = 21;
    l.torque.mode = 169;
    l.torque.min = 170;
    l.torque.max = 172;
    l.angle.presence = 153;
    l.angle.threshold = 2;
    l.angle.angleReset = 22;
    l.angle.latchThreshold = 24;
    l.angle.mode = 174;
    l.angle.min = 175;
    l.angle.max = 179;
    l.current.presence = 154;
    l.current.monitoring = 183;
    l.current.mode = 184;
    l.current.min = 185;
    l.current.max = 187;
    l.current.factor = 189;
    l.current.tolerance = 191;
    l.current.threshold = 193;
    l.slipOff.presence = 155;
    l.slipOff.threshold = 195;
    l.slipOff.torqueDrop = 197;
    l.slipOff.angle = 199;
    l.stickSlip.presence = 156;
    l.stickSlip.threshold = 203;
    l.stickSlip.slips = 205;
    l.secondSensor.torquePresence = 157;
    l.secondSensor.anglePresence = 161;
    l.secondSensor.torqueMode = 207;
    l.secondSensor.torqueTolerance = 208;
    l.secondSensor.angleMode = 249;
    l.secondSensor.angleTolerance = 250;
    l.yieldPoint.presence = 158;
    l.yieldPoint.monitoring = 210;
    l.yieldPoint.ratioKind = 211;
    l.yieldPoint.ratio = 212;
    l.yieldPoint.samples = 214;
    l.yieldPoint.plasticAngle = 216;
    l.yieldPoint.maxTorqueRate = 220;
    l.yieldPoint.minTorqueRate = 222;
    l.secondPartAngle.presence = 160;
    l.secondPartAngle.min1 = 231;
    l.secondPartAngle.min2 = 235;
    l.secondPartAngle.max1 = 239;
    l.secondPartAngle.max2 = 243;
    l.secondPartAngle.crossOverTorque = 247;
    l.time.presence = 162;
    l.time.min = 254;
    l.time.max = 256;
    l.rehit.presence = 163;
    l.rehit.threshold = 258;
    l.rehit.angle = 260;
    l.rehit.torque = 264;
    l.torqueRatio.presence = 166;
    l.torqueRatio.limit = 283;
    l.rundownAngle.presence = 167;
    l.rundownAngle.min = 285;
    l.rundownAngle.max = 289;
    l.rundownAngle.completeTorque = 293;
    l.rundownAngle.threshold = 295;
    l.pulses.presence = 168;
    l.pulses.min = 297;
    l.pulses.max = 298;
    return l;
}
} // namespace

BTFramePSetMonitoringV53::BTFramePSetMonitoringV53() : BTPSetMonitoringBuilder(layout()) {}

const BTMonitoringLayout& BTFramePSetMonitoringV53::layout()
{
    static const BTMonitoringLayout table = makeMonitoringV53();
    return table;
}
