#include "toolframes/BTFramePSetMotorCtrlV62.h"

#include "toolframes/BTFramePSetMotorCtrlV56.h"

namespace {
BTMotorCtrlLayout makeMotorCtrlV62()
{
    BTMotorCtrlLayout l = BTFramePSetMotorCtrlV56::layout();
    l.file = "BTFramePSetMotorCtrlV62.cpp";
    // Ten more bytes at 18 (the pulse block): every field from there on lies 10 bytes later.
    l.holdDownshift = 28;
    l.transitionCode = 29;
    l.externalStop = 39;
    l.externalStopResult = 40;
    l.postJogDelay = 41;
    l.repetitions = 43;
    l.repetitionDelay = 45;
    l.rotationAngle = 47;
    l.stopTorque = 51;
    l.releaseThreshold = 53;
    l.stageTable = 107;
    return l;
}
} // namespace

BTFramePSetMotorCtrlV62::BTFramePSetMotorCtrlV62() : BTPSetMotorCtrlBuilder(layout()) {}

const BTMotorCtrlLayout& BTFramePSetMotorCtrlV62::layout()
{
    static const BTMotorCtrlLayout table = makeMotorCtrlV62();
    return table;
}
