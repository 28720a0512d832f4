#include "toolframes/BTFramePSetV43.h"

#include "toolframes/BTFramePSetControlV43.h"
#include "toolframes/BTFramePSetMonitoringV43.h"
#include "toolframes/BTFramePSetMotorCtrlV43.h"
#include "toolframes/BTFramePSetStepV43.h"
#include "toolframes/BTFramePSetV42.h"

namespace {
BTProgramLayout makeProgramV43()
{
    // The V42 record; the remove-fastener limit is no longer capped at the tool's maximum torque.
    BTProgramLayout l = BTFramePSetV42::layout();
    l.file = "BTFramePSetV43.cpp";
    l.capsRemoveFastenerLimit = false;
    l.step = BTFramePSetStepV43::layout();
    l.motorCtrl = BTFramePSetMotorCtrlV43::layout();
    l.control = BTFramePSetControlV43::layout();
    l.monitoring = BTFramePSetMonitoringV43::layout();
    return l;
}
} // namespace

BTFramePSetV43::BTFramePSetV43() : BTPSetRecordBuilder(layout()) {}

const BTProgramLayout& BTFramePSetV43::layout()
{
    static const BTProgramLayout table = makeProgramV43();
    return table;
}
