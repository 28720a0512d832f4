#include "toolframes/BTFramePSetControlV56.h"

#include "toolframes/BTFramePSetControlV53.h"
#include "toolframes/BTFramePSetMonitoringV56.h"

namespace {
// The V53 table (the torque coefficient that this layout applies is the program pass's).
BTControlLayout makeControlV56()
{
    BTControlLayout l = BTFramePSetControlV53::layout();
    l.file = "BTFramePSetControlV56.cpp";
    return l;
}
} // namespace

BTFramePSetControlV56::BTFramePSetControlV56() : BTPSetControlBuilder(layout(), BTFramePSetMonitoringV56::layout()) {}

const BTControlLayout& BTFramePSetControlV56::layout()
{
    static const BTControlLayout table = makeControlV56();
    return table;
}
