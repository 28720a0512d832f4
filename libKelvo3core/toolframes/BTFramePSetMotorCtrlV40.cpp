#include "toolframes/BTFramePSetMotorCtrlV40.h"

namespace {
BTMotorCtrlLayout makeMotorCtrlV40()
{
    BTMotorCtrlLayout l;
    l.file = "BTFramePSetMotorCtrlV40.cpp";
    l.hasSingleStageMode = false;
    l.speedControlCode = 1;
    l.holdDownshift = 17;
    l.transitionCode = 18;
    l.externalStop = 27;
    l.externalStopResult = 28;
    l.postJogDelay = 29;
    l.repetitions = 31;
    l.repetitionDelay = 33;
    l.rotationAngle = 35;
    l.stopTorque = 39;
    l.stageTable = 95;
    l.previousControlCode = 0;
    l.previousPostStepDelay = 13;
    return l;
}
} // namespace

BTFramePSetMotorCtrlV40::BTFramePSetMotorCtrlV40() : BTPSetMotorCtrlBuilder(layout()) {}

const BTMotorCtrlLayout& BTFramePSetMotorCtrlV40::layout()
{
    static const BTMotorCtrlLayout table = makeMotorCtrlV40();
    return table;
}
