#include "toolframes/BTFramePSetV53.h"

#include "toolframes/BTFramePSetControlV53.h"
#include "toolframes/BTFramePSetMonitoringV53.h"
#include "toolframes/BTFramePSetMotorCtrlV53.h"
#include "toolframes/BTFramePSetStepV53.h"
#include "toolframes/BTFramePSetV47.h"

namespace {
BTProgramLayout makeProgramV53()
{
    // The V47 head and block; step records of 299 bytes, so the block lies 40 bytes further.
    BTProgramLayout l = BTFramePSetV47::layout();
    l.file = "BTFramePSetV53.cpp";
    l.size = 3114;
    l.block = 3090;
    l.step = BTFramePSetStepV53::layout();
    l.motorCtrl = BTFramePSetMotorCtrlV53::layout();
    l.control = BTFramePSetControlV53::layout();
    l.monitoring = BTFramePSetMonitoringV53::layout();
    return l;
}
} // namespace

BTFramePSetV53::BTFramePSetV53() : BTPSetRecordBuilder(layout()) {}

const BTProgramLayout& BTFramePSetV53::layout()
{
    static const BTProgramLayout table = makeProgramV53();
    return table;
}
