#include "toolframes/BTFramePSetMotorCtrlV42.h"

namespace {
BTMotorCtrlLayout makeMotorCtrlV42()
{
    BTMotorCtrlLayout l;
    l.file = "BTFramePSetMotorCtrlV42.cpp";
    l.hasSingleStageMode = false;
    l.speedControlCode = 1;
    l.holdDownshift = 18;
    l.transitionCode = 19;
    l.externalStop = 28;
    l.externalStopResult = 29;
    l.postJogDelay = 30;
    l.repetitions = 32;
    l.repetitionDelay = 34;
    l.rotationAngle = 36;
    l.stopTorque = 40;
    l.releaseThreshold = BTMotorCtrlLayout::kAbsent;
    l.stageTable = 96;
    l.previousControlCode = 0;
    l.previousPostStepDelay = 14;
    return l;
}
} // namespace

BTFramePSetMotorCtrlV42::BTFramePSetMotorCtrlV42() : BTPSetMotorCtrlBuilder(layout()) {}

const BTMotorCtrlLayout& BTFramePSetMotorCtrlV42::layout()
{
    static const BTMotorCtrlLayout table = makeMotorCtrlV42();
    return table;
}
