#include "toolframes/BTFramePSetMotorCtrlV56.h"

#include "toolframes/BTFramePSetMotorCtrlV53.h"

namespace {
BTMotorCtrlLayout makeMotorCtrlV56()
{
    BTMotorCtrlLayout l = BTFramePSetMotorCtrlV53::layout();
    l.file = "BTFramePSetMotorCtrlV56.cpp";
    return l;
}
} // namespace

BTFramePSetMotorCtrlV56::BTFramePSetMotorCtrlV56() : BTPSetMotorCtrlBuilder(layout()) {}

const BTMotorCtrlLayout& BTFramePSetMotorCtrlV56::layout()
{
    static const BTMotorCtrlLayout table = makeMotorCtrlV56();
    return table;
}
