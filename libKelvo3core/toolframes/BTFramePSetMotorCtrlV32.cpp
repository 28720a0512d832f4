#include "toolframes/BTFramePSetMotorCtrlV32.h"

namespace {
BTMotorCtrlLayout makeMotorCtrlV32()
{
    BTMotorCtrlLayout l;
    l.file = "BTFramePSetMotorCtrlV32.cpp";
    l.hasSingleStageMode = false;
    l.speedControlCode = 1;
    l.holdDownshift = 15;
    l.transitionCode = 16;
    l.externalStop = 25;
    l.externalStopResult = 26;
    l.postJogDelay = 27;
    l.repetitions = 29;
    l.repetitionDelay = 31;
    l.rotationAngle = 33;
    l.stopTorque = 37;
    l.stageTable = 93;
    l.previousControlCode = 0;
    l.previousPostStepDelay = 13;
    return l;
}
} // namespace

BTFramePSetMotorCtrlV32::BTFramePSetMotorCtrlV32() : BTPSetMotorCtrlBuilder(layout()) {}

const BTMotorCtrlLayout& BTFramePSetMotorCtrlV32::layout()
{
    static const BTMotorCtrlLayout table = makeMotorCtrlV32();
    return table;
}
