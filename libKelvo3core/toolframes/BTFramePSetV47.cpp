#include "toolframes/BTFramePSetV47.h"

#include "toolframes/BTFramePSetControlV47.h"
#include "toolframes/BTFramePSetMonitoringV47.h"
#include "toolframes/BTFramePSetMotorCtrlV47.h"
#include "toolframes/BTFramePSetStepV47.h"
#include "toolframes/BTFramePSetV43.h"

namespace {
BTProgramLayout makeProgramV47()
{
    // The V43 record with a 22-byte block: the run reverse's curve duration (reindex: 0) at 19.
    BTProgramLayout l = BTFramePSetV43::layout();
    l.file = "BTFramePSetV47.cpp";
    l.size = 3074;
    l.block = 3050;
    l.blockSize = 22;
    l.runReverse.curveDuration = 19;
    l.reindex.curveDuration = 19;
    l.step = BTFramePSetStepV47::layout();
    l.motorCtrl = BTFramePSetMotorCtrlV47::layout();
    l.control = BTFramePSetControlV47::layout();
    l.monitoring = BTFramePSetMonitoringV47::layout();
    return l;
}
} // namespace

BTFramePSetV47::BTFramePSetV47() : BTPSetRecordBuilder(layout()) {}

const BTProgramLayout& BTFramePSetV47::layout()
{
    static const BTProgramLayout table = makeProgramV47();
    return table;
}
