#include "toolframes/BTFramePSetControlV47.h"

#include "toolframes/BTFramePSetControlV43.h"
#include "toolframes/BTFramePSetMonitoringV47.h"

namespace {
// The V43 table; the loosening angle limit of the torque control is rounded half up instead of truncated.
BTControlLayout makeControlV47()
{
    BTControlLayout l = BTFramePSetControlV43::layout();
    l.file = "BTFramePSetControlV47.cpp";
    l.roundsLooseningAngleLimit = true;
    return l;
}
} // namespace

BTFramePSetControlV47::BTFramePSetControlV47() : BTPSetControlBuilder(layout(), BTFramePSetMonitoringV47::layout()) {}

const BTControlLayout& BTFramePSetControlV47::layout()
{
    static const BTControlLayout table = makeControlV47();
    return table;
}
