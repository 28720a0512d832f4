/*
 * Turns a copy of the V42 step table into the V43 one by changing its names and one switch, and
 * combines it with V43's own motor control, control and monitoring tables.
 */
#include "toolframes/BTFramePSetStepV43.h"

#include "toolframes/BTFramePSetControlV43.h"
#include "toolframes/BTFramePSetMonitoringV43.h"
#include "toolframes/BTFramePSetMotorCtrlV43.h"
#include "toolframes/BTFramePSetStepV42.h"

namespace {
BTStepLayout makeStepV43()
{
    BTStepLayout l = BTFramePSetStepV42::layout();
    l.file = "BTFramePSetStepV43.cpp";
    l.strategyFile = "BTFramePSetStrategyV43.cpp";
    // No position changes with this: the pulse target stays at 16 and the record at 295 bytes.
    l.loosensWithPulse = true;
    return l;
}
} // namespace

BTFramePSetStepV43::BTFramePSetStepV43()
    : BTPSetStepBuilder(layout(), BTFramePSetMotorCtrlV43::layout(), BTFramePSetControlV43::layout(),
                        BTFramePSetMonitoringV43::layout())
{
}

const BTStepLayout& BTFramePSetStepV43::layout()
{
    static const BTStepLayout table = makeStepV43();
    return table;
}
