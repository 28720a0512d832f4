/*
 * Derives the 3060-byte program record from the V32 table by making room for the pulse threshold
 * and the longer steps; the V41 program table copies the result.
 */
#include "toolframes/BTFramePSetV40.h"

#include "toolframes/BTFramePSetControlV40.h"
#include "toolframes/BTFramePSetMonitoringV40.h"
#include "toolframes/BTFramePSetMotorCtrlV40.h"
#include "toolframes/BTFramePSetStepV40.h"
#include "toolframes/BTFramePSetV32.h"

namespace {
BTProgramLayout makeProgramV40()
{
    // The head of the V32 record up to the bandwidth; from byte 89 on, everything after the pulse threshold.
    BTProgramLayout l = BTFramePSetV32::layout();
    l.file = "BTFramePSetV40.cpp";
    l.size = 3060;
    l.pulseThreshold = 89;
    l.curveStartTorque = 91;
    l.curveStartStep = 93;
    l.curveTime = 95;
    l.rejectOnCycleAbort = 97;
    l.steps = 98;
    // 98 plus ten steps of 294 bytes gives 3038, and the 20-byte block ends at 3058, two bytes
    // before the end of the record.
    l.block = 3038;
    l.blockSize = 20;
    // The pulse values follow the direction at 14, whose position is kept from V32.
    l.runReverse.pulseThreshold = 15;
    l.runReverse.pulseAmplitude = 17;
    // All four tables must be replaced, as the copy still holds those of V32 with its 292-byte
    // step.
    l.step = BTFramePSetStepV40::layout();
    l.motorCtrl = BTFramePSetMotorCtrlV40::layout();
    l.control = BTFramePSetControlV40::layout();
    l.monitoring = BTFramePSetMonitoringV40::layout();
    return l;
}
} // namespace

BTFramePSetV40::BTFramePSetV40() : BTPSetRecordBuilder(layout()) {}

const BTProgramLayout& BTFramePSetV40::layout()
{
    static const BTProgramLayout table = makeProgramV40();
    return table;
}
