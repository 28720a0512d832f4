/*
 * Reworks a copy of the V56 step table around the larger pulse block and passes it on with the V62
 * motor control, control and monitoring tables. Positions up to the post-step delay at 14 and the
 * loosening switch carry over from the copy.
 */
#include "toolframes/BTFramePSetStepV62.h"

#include "toolframes/BTFramePSetControlV62.h"
#include "toolframes/BTFramePSetMonitoringV62.h"
#include "toolframes/BTFramePSetMotorCtrlV62.h"
#include "toolframes/BTFramePSetStepV56.h"

namespace {
BTStepLayout makeStepV62()
{
    BTStepLayout l = BTFramePSetStepV56::layout();
    l.file = "BTFramePSetStepV62.cpp";
    l.strategyFile = "BTFramePSetStrategyV62.cpp";
    // The pulse block at 16 to 27 replaces the pulse target word: every field from 18 on lies 10 bytes later.
    l.size = 309;
    // The copy still holds 16 here; marking it absent keeps the target and the block from claiming
    // the same bytes.
    l.pulseTarget = BTStepLayout::kAbsent;
    l.pulseBlock = 16;
    // Twelve bytes in place of two add 10, so 20 becomes 30, just as the size of 299 becomes 309.
    l.offsetReset = 30;
    l.torqueReset = 31;
    l.angleReset = 32;
    l.latchThreshold = 34;
    l.overall.timeOn = 174;
    l.overall.angleOn = 175;
    l.overall.timeThreshold = 276;
    l.overall.minTime = 278;
    l.overall.maxTime = 280;
    l.overall.angleMode = 282;
    l.overall.angleThreshold = 283;
    l.overall.minAngle = 285;
    l.overall.maxAngle = 289;
    return l;
}
} // namespace

BTFramePSetStepV62::BTFramePSetStepV62()
    : BTPSetStepBuilder(layout(), BTFramePSetMotorCtrlV62::layout(), BTFramePSetControlV62::layout(),
                        BTFramePSetMonitoringV62::layout())
{
}

const BTStepLayout& BTFramePSetStepV62::layout()
{
    static const BTStepLayout table = makeStepV62();
    return table;
}
