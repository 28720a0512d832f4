#include "toolframes/BTFramePSetV62.h"

#include "toolframes/BTFramePSetControlV62.h"
#include "toolframes/BTFramePSetMonitoringV62.h"
#include "toolframes/BTFramePSetMotorCtrlV62.h"
#include "toolframes/BTFramePSetStepV62.h"
#include "toolframes/BTFramePsetV57.h"

namespace {
BTProgramLayout makeProgramV62()
{
    // The V57 head and gyro angle limit; step records of 309 bytes, so the gyro field and the block lie 100
    // bytes further. Only the builders' torques are scaled; overall angle modes as in V42; the program-info
    // extract reads the accessory fields where this layout writes them.
    BTProgramLayout l = BTFramePsetV57::layout();
    l.file = "BTFramePSetV62.cpp";
    l.size = 3222;
    l.scalesTorque = false;
    l.scalesStepTorque = true;
    l.toleratesOverallAngleModeThree = false;
    l.gyroAngleLimit = 3194;
    l.block = 3198;
    l.infoNumber = BTProgramLayout::kAbsent;
    l.infoGuid = BTProgramLayout::kAbsent;
    l.step = BTFramePSetStepV62::layout();
    l.motorCtrl = BTFramePSetMotorCtrlV62::layout();
    l.control = BTFramePSetControlV62::layout();
    l.monitoring = BTFramePSetMonitoringV62::layout();
    return l;
}
} // namespace

BTFramePSetV62::BTFramePSetV62() : BTPSetRecordBuilder(layout()) {}

const BTProgramLayout& BTFramePSetV62::layout()
{
    static const BTProgramLayout table = makeProgramV62();
    return table;
}
