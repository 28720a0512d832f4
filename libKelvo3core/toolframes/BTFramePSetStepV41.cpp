/*
 * Derives the V41 step table from the V40 one and pairs it with the V40 motor control, control and
 * monitoring tables, which both versions share.
 */
#include "toolframes/BTFramePSetStepV41.h"

#include "toolframes/BTFramePSetControlV40.h"
#include "toolframes/BTFramePSetMonitoringV40.h"
#include "toolframes/BTFramePSetMotorCtrlV40.h"
#include "toolframes/BTFramePSetStepV40.h"

namespace {
BTStepLayout makeStepV41()
{
    // Taken as a copy, so the V40 table stays unchanged; the size of 294 and the strategy file
    // name carry over.
    BTStepLayout l = BTFramePSetStepV40::layout();
    l.file = "BTFramePSetStepV41.cpp";
    l.buildsExternalTool = true;
    return l;
}
} // namespace

BTFramePSetStepV41::BTFramePSetStepV41()
    : BTPSetStepBuilder(layout(), BTFramePSetMotorCtrlV40::layout(), BTFramePSetControlV40::layout(),
                        BTFramePSetMonitoringV40::layout())
{
}

const BTStepLayout& BTFramePSetStepV41::layout()
{
    static const BTStepLayout table = makeStepV41();
    return table;
}
