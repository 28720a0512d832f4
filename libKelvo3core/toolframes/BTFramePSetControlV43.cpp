#include "toolframes/BTFramePSetControlV43.h"

#include "toolframes/BTFramePSetControlV42.h"
#include "toolframes/BTFramePSetMonitoringV43.h"

namespace {
// The V42 table; the prevailing control writes its offset level type at 35 and the fields after it a byte further.
BTControlLayout makeControlV43()
{
    BTControlLayout l = BTFramePSetControlV42::layout();
    l.file = "BTFramePSetControlV43.cpp";
    l.prevailing.offsetLevelType = 35;
    l.prevailing.windowStart = 36;
    l.prevailing.windowCode = 40;
    l.prevailing.windowEnd = 41;
    l.prevailing.abortTorqueMax = 45;
    l.prevailing.abortTorqueMin = 47;
    l.prevailing.target = 49;
    l.prevailing.backAngle1 = 51;
    l.prevailing.backAngle2 = 55;
    l.prevailing.abortAngle = 59;
    return l;
}
} // namespace

BTFramePSetControlV43::BTFramePSetControlV43() : BTPSetControlBuilder(layout(), BTFramePSetMonitoringV43::layout()) {}

const BTControlLayout& BTFramePSetControlV43::layout()
{
    static const BTControlLayout table = makeControlV43();
    return table;
}
