/*
 * Reuses the V53 step positions under V56 names and gives the shared builder the V56 motor
 * control, control and monitoring tables.
 */
#include "toolframes/BTFramePSetStepV56.h"

#include "toolframes/BTFramePSetControlV56.h"
#include "toolframes/BTFramePSetMonitoringV56.h"
#include "toolframes/BTFramePSetMotorCtrlV56.h"
#include "toolframes/BTFramePSetStepV53.h"

namespace {
BTStepLayout makeStepV56()
{
    // A change to the V53 table therefore reaches V56 and, where not overwritten there, V62.
    BTStepLayout l = BTFramePSetStepV53::layout();
    l.file = "BTFramePSetStepV56.cpp";
    l.strategyFile = "BTFramePSetStrategyV56.cpp";
    return l;
}
} // namespace

BTFramePSetStepV56::BTFramePSetStepV56()
    : BTPSetStepBuilder(layout(), BTFramePSetMotorCtrlV56::layout(), BTFramePSetControlV56::layout(),
                        BTFramePSetMonitoringV56::layout())
{
}

const BTStepLayout& BTFramePSetStepV56::layout()
{
    static const BTStepLayout table = makeStepV56();
    return table;
}
