/*
 * Shifts the V47 step table to fit the 299-byte record and combines it with the V53 motor control,
 * control and monitoring tables. The V56 table starts from the result.
 */
#include "toolframes/BTFramePSetStepV53.h"

#include "toolframes/BTFramePSetControlV53.h"
#include "toolframes/BTFramePSetMonitoringV53.h"
#include "toolframes/BTFramePSetMotorCtrlV53.h"
#include "toolframes/BTFramePSetStepV47.h"

namespace {
BTStepLayout makeStepV53()
{
    BTStepLayout l = BTFramePSetStepV47::layout();
    l.file = "BTFramePSetStepV53.cpp";
    l.strategyFile = "BTFramePSetStrategyV53.cpp";
    // One more byte at 23: the latch-threshold flag and everything after it one byte further.
    l.size = 299;
    l.latchThreshold = 24;
    l.overall.timeOn = 164;
    l.overall.angleOn = 165;
    // From here on the positions lie two bytes past those of V47: the time threshold goes from 264
    // to 266 and the maximum angle from 277 to 279.
    l.overall.timeThreshold = 266;
    l.overall.minTime = 268;
    l.overall.maxTime = 270;
    l.overall.angleMode = 272;
    l.overall.angleThreshold = 273;
    l.overall.minAngle = 275;
    l.overall.maxAngle = 279;
    return l;
}
} // namespace

BTFramePSetStepV53::BTFramePSetStepV53()
    : BTPSetStepBuilder(layout(), BTFramePSetMotorCtrlV53::layout(), BTFramePSetControlV53::layout(),
                        BTFramePSetMonitoringV53::layout())
{
}

const BTStepLayout& BTFramePSetStepV53::layout()
{
    static const BTStepLayout table = makeStepV53();
    return table;
}
