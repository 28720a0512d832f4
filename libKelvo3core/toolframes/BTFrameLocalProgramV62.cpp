#include "toolframes/BTFrameLocalProgramV62.h"

namespace {
BTLocalProgramLayout makeLocalProgramV62()
{
    BTLocalProgramLayout l = BTFrameLocalProgramV58::layout();
    l.file = "BTFrameLocalProgramV62";
    l.size = 142;
    l.finalSpeed = 130;
    l.speedControl = 132;
    l.pulseControlMode = 133;
    l.pulseAmplitude = 134;
    l.halfPulseAmplitude = 135;
    l.pulseRampDuration = 136;
    l.runReverseSpeed = 138;
    return l;
}
} // namespace

const BTLocalProgramLayout& BTFrameLocalProgramV62::layout()
{
    static const BTLocalProgramLayout table = makeLocalProgramV62();
    return table;
}
