#include "toolframes/BTFrameLocalProgramV40.h"

namespace {
BTLocalProgramLayout makeLocalProgramV40()
{
    BTLocalProgramLayout l;
    l.file = "BTFrameLocalProgramV40";
    l.size = 90;
    l.controlType = 48;
    l.clockwise = 49;
    l.targetTorque = 50;
    l.targetAngle = 52;
    l.minAngle = 54;
    l.maxAngle = 56;
    l.minTorque = 58;
    l.maxTorque = 60;
    l.abortAngle = 62;
    l.abortTorque = 64;
    l.removeFastenerLimit = 66;
    l.cycleStartTorque = 68;
    l.angleThreshold = 70;
    l.rundownSpeed = 72;
    l.transitionTime = 74;
    l.downshiftSpeed = 76;
    l.downshiftTorque = 78;
    l.ergoStopEnabled = 80;
    l.ergoStopTime = 81;
    l.maximumTime = 82;
    l.pulseThreshold = 84;
    l.pulseAmplitude = 86;
    return l;
}
} // namespace

const BTLocalProgramLayout& BTFrameLocalProgramV40::layout()
{
    static const BTLocalProgramLayout table = makeLocalProgramV40();
    return table;
}
