#include "toolframes/BTFramePSetMotorCtrlV47.h"

#include "toolframes/BTFramePSetMotorCtrlV43.h"

namespace {
BTMotorCtrlLayout makeMotorCtrlV47()
{
    BTMotorCtrlLayout l = BTFramePSetMotorCtrlV43::layout();
    l.file = "BTFramePSetMotorCtrlV47.cpp";
    l.releaseThreshold = 42;
    return l;
}
} // namespace

BTFramePSetMotorCtrlV47::BTFramePSetMotorCtrlV47() : BTPSetMotorCtrlBuilder(layout()) {}

const BTMotorCtrlLayout& BTFramePSetMotorCtrlV47::layout()
{
    static const BTMotorCtrlLayout table = makeMotorCtrlV47();
    return table;
}
