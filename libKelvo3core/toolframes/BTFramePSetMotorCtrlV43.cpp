#include "toolframes/BTFramePSetMotorCtrlV43.h"

#include "toolframes/BTFramePSetMotorCtrlV42.h"

namespace {
BTMotorCtrlLayout makeMotorCtrlV43()
{
    BTMotorCtrlLayout l = BTFramePSetMotorCtrlV42::layout();
    l.file = "BTFramePSetMotorCtrlV43.cpp";
    l.hasSingleStageMode = true;
    return l;
}
} // namespace

BTFramePSetMotorCtrlV43::BTFramePSetMotorCtrlV43() : BTPSetMotorCtrlBuilder(layout()) {}

const BTMotorCtrlLayout& BTFramePSetMotorCtrlV43::layout()
{
    static const BTMotorCtrlLayout table = makeMotorCtrlV43();
    return table;
}
