/*
 * Copies the V43 step table under new names, so what sets this builder apart is the V47 motor
 * control, control and monitoring tables passed along with it.
 */
#include "toolframes/BTFramePSetStepV47.h"

#include "toolframes/BTFramePSetControlV47.h"
#include "toolframes/BTFramePSetMonitoringV47.h"
#include "toolframes/BTFramePSetMotorCtrlV47.h"
#include "toolframes/BTFramePSetStepV43.h"

namespace {
BTStepLayout makeStepV47()
{
    BTStepLayout l = BTFramePSetStepV43::layout();
    l.file = "BTFramePSetStepV47.cpp";
    // Replaced as well, since the copy still names the V43 strategy file.
    l.strategyFile = "BTFramePSetStrategyV47.cpp";
    return l;
}
} // namespace

BTFramePSetStepV47::BTFramePSetStepV47()
    : BTPSetStepBuilder(layout(), BTFramePSetMotorCtrlV47::layout(), BTFramePSetControlV47::layout(),
                        BTFramePSetMonitoringV47::layout())
{
}

const BTStepLayout& BTFramePSetStepV47::layout()
{
    static const BTStepLayout table = makeStepV47();
    return table;
}
