/*
 * Describes the 294-byte step record in a complete table of its own and sets up the V40 step
 * builder with it. The V41 table starts as a copy of this one, so a change here reaches both.
 */
#include "toolframes/BTFramePSetStepV40.h"

#include "toolframes/BTFramePSetControlV40.h"
#include "toolframes/BTFramePSetMonitoringV40.h"
#include "toolframes/BTFramePSetMotorCtrlV40.h"

namespace {
BTStepLayout makeStepV40()
{
    BTStepLayout l;
    l.file = "BTFramePSetStepV40.cpp";
    l.strategyFile = "BTFramePSetStrategyV40.cpp";
    l.size = 294;
    l.code = 0;
    l.threshold = 2;
    l.secondWord = 4;
    l.maximumTime = 6;
    l.ergoStopTime = 8;
    l.rejectOnTimeout = 10;
    l.continueOnNok = 11;
    l.storeResults = 12;
    l.postStepDelay = 13;
    // The pulse target puts every later position two bytes past its V32 place: the offset reset
    // goes from 17 to 19, the overall time switch from 160 to 162.
    l.pulseTarget = 15;
    l.loosensWithPulse = false;
    l.offsetReset = 19;
    l.torqueReset = 20;
    l.angleReset = 21;
    l.latchThreshold = 22;
    l.writesJogRehit = false;
    l.buildsExternalTool = false;
    l.overall.timeOn = 162;
    l.overall.angleOn = 163;
    l.overall.timeThreshold = 263;
    l.overall.minTime = 265;
    l.overall.maxTime = 267;
    l.overall.angleMode = 269;
    l.overall.angleThreshold = 270;
    l.overall.minAngle = 272;
    l.overall.maxAngle = 276;
    return l;
}
} // namespace

BTFramePSetStepV40::BTFramePSetStepV40()
    : BTPSetStepBuilder(layout(), BTFramePSetMotorCtrlV40::layout(), BTFramePSetControlV40::layout(),
                        BTFramePSetMonitoringV40::layout())
{
}

const BTStepLayout& BTFramePSetStepV40::layout()
{
    static const BTStepLayout table = makeStepV40();
    return table;
}
