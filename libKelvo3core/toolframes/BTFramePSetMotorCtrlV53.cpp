#include "toolframes/BTFramePSetMotorCtrlV53.h"

#include "toolframes/BTFramePSetMotorCtrlV47.h"

namespace {
BTMotorCtrlLayout makeMotorCtrlV53()
{
    BTMotorCtrlLayout l = BTFramePSetMotorCtrlV47::layout();
    l.file = "BTFramePSetMotorCtrlV53.cpp";
    // One more byte at 23: every field from the external stop on lies one byte further.
    l.externalStop = 29;
    l.externalStopResult = 30;
    l.postJogDelay = 31;
    l.repetitions = 33;
    l.repetitionDelay = 35;
    l.rotationAngle = 37;
    l.stopTorque = 41;
    l.releaseThreshold = 43;
    l.stageTable = 97;
    return l;
}
} // namespace

BTFramePSetMotorCtrlV53::BTFramePSetMotorCtrlV53() : BTPSetMotorCtrlBuilder(layout()) {}

const BTMotorCtrlLayout& BTFramePSetMotorCtrlV53::layout()
{
    static const BTMotorCtrlLayout table = makeMotorCtrlV53();
    return table;
}
