#include "toolframes/BTFrameLocalProgramV54.h"

namespace {
BTLocalProgramLayout makeLocalProgramV54()
{
    BTLocalProgramLayout l = BTFrameLocalProgramV49::layout();
    l.file = "BTFrameLocalProgramV54";
    l.size = 134;
    l.torqueType = BTFieldCodec::Type::U32;
    l.speedFactor = 10.0;
    l.targetTorque = 76;
    l.targetAngle = 80;
    l.minAngle = 82;
    l.maxAngle = 84;
    l.minTorque = 86;
    l.maxTorque = 90;
    l.abortAngle = 94;
    l.abortTorque = 96;
    l.removeFastenerLimit = 100;
    l.cycleStartTorque = 104;
    l.angleThreshold = 108;
    l.rundownSpeed = 112;
    l.transitionTime = 114;
    l.downshiftSpeed = 116;
    l.downshiftTorque = 118;
    l.ergoStopEnabled = 122;
    l.ergoStopTime = 123;
    l.maximumTime = 124;
    l.pulseThreshold = 126;
    l.pulseAmplitude = 130;
    return l;
}
} // namespace

const BTLocalProgramLayout& BTFrameLocalProgramV54::layout()
{
    static const BTLocalProgramLayout table = makeLocalProgramV54();
    return table;
}
