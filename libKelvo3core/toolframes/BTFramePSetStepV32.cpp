/*
 * Fills the position table of the 292-byte step record and hands it, with the V32 motor control,
 * control and monitoring tables, to the shared step builder.
 */
#include "toolframes/BTFramePSetStepV32.h"

#include "toolframes/BTFramePSetControlV32.h"
#include "toolframes/BTFramePSetMonitoringV32.h"
#include "toolframes/BTFramePSetMotorCtrlV32.h"

namespace {
BTStepLayout makeStepV32()
{
    // The pulse target, pulse block and ignore-NOK positions are not set below, so they keep the
    // defaults of BTStepLayout.
    BTStepLayout l;
    l.file = "BTFramePSetStepV32.cpp";
    l.strategyFile = "BTFramePSetStrategyV32.cpp";
    l.size = 292;
    l.code = 0;
    l.threshold = 2;
    l.secondWord = 4;
    l.maximumTime = 6;
    l.ergoStopTime = 8;
    l.rejectOnTimeout = 10;
    l.continueOnNok = 11;
    l.storeResults = 12;
    l.postStepDelay = 13;
    l.offsetReset = 17;
    l.torqueReset = 18;
    l.angleReset = 19;
    l.latchThreshold = 20;
    l.writesJogRehit = true;
    l.buildsExternalTool = false;
    l.overall.timeOn = 160;
    l.overall.angleOn = 161;
    l.overall.timeThreshold = 261;
    l.overall.minTime = 263;
    l.overall.maxTime = 265;
    l.overall.angleMode = 267;
    l.overall.angleThreshold = 268;
    l.overall.minAngle = 270;
    l.overall.maxAngle = 274;
    return l;
}
} // namespace

BTFramePSetStepV32::BTFramePSetStepV32()
    : BTPSetStepBuilder(layout(), BTFramePSetMotorCtrlV32::layout(), BTFramePSetControlV32::layout(),
                        BTFramePSetMonitoringV32::layout())
{
}

const BTStepLayout& BTFramePSetStepV32::layout()
{
    // Built on the first call, and only once even if threads race for it; the returned reference
    // stays valid until program exit.
    static const BTStepLayout table = makeStepV32();
    return table;
}
