/*
 * Lays out the 295-byte step record from scratch, not from the V40 table. The V43 table copies
 * this one, and V47, V53, V56 and V62 follow in turn, so a value changed here passes down until a
 * later table overwrites it.
 */
#include "toolframes/BTFramePSetStepV42.h"

#include "toolframes/BTFramePSetControlV42.h"
#include "toolframes/BTFramePSetMonitoringV42.h"
#include "toolframes/BTFramePSetMotorCtrlV42.h"

namespace {
BTStepLayout makeStepV42()
{
    BTStepLayout l;
    l.file = "BTFramePSetStepV42.cpp";
    l.strategyFile = "BTFramePSetStrategyV42.cpp";
    l.size = 295;
    l.code = 0;
    l.threshold = 2;
    l.secondWord = 4;
    l.maximumTime = 6;
    l.ergoStopTime = 8;
    l.rejectOnTimeout = 10;
    l.continueOnNok = 11;
    // This byte moves every later position one past its V40 place: store results from 12 to 13,
    // the pulse target from 15 to 16, the overall maximum angle from 276 to 277.
    l.ignoreNokForFinalReporting = 12;
    l.storeResults = 13;
    l.postStepDelay = 14;
    l.pulseTarget = 16;
    l.loosensWithPulse = false;
    l.offsetReset = 20;
    l.torqueReset = 21;
    l.angleReset = 22;
    l.latchThreshold = 23;
    l.writesJogRehit = false;
    l.buildsExternalTool = true;
    l.overall.timeOn = 163;
    l.overall.angleOn = 164;
    l.overall.timeThreshold = 264;
    l.overall.minTime = 266;
    l.overall.maxTime = 268;
    l.overall.angleMode = 270;
    l.overall.angleThreshold = 271;
    l.overall.minAngle = 273;
    l.overall.maxAngle = 277;
    return l;
}
} // namespace

BTFramePSetStepV42::BTFramePSetStepV42()
    : BTPSetStepBuilder(layout(), BTFramePSetMotorCtrlV42::layout(), BTFramePSetControlV42::layout(),
                        BTFramePSetMonitoringV42::layout())
{
}

const BTStepLayout& BTFramePSetStepV42::layout()
{
    static const BTStepLayout table = makeStepV42();
    return table;
}
