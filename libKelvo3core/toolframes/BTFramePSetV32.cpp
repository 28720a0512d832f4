/*
 * Lays out the 3034-byte program record in one table: a head, ten step records, then a block
 * shared by run reverse and reindex. The table also takes in the V32 step, motor control, control
 * and monitoring tables, and the shared record builder is set up from it. The V40 program table
 * starts as a copy.
 */
#include "toolframes/BTFramePSetV32.h"

#include "toolframes/BTFramePSetControlV32.h"
#include "toolframes/BTFramePSetMonitoringV32.h"
#include "toolframes/BTFramePSetMotorCtrlV32.h"
#include "toolframes/BTFramePSetStepV32.h"

namespace {
BTProgramLayout makeProgramV32()
{
    BTProgramLayout l;
    l.file = "BTFramePSetV32.cpp";
    l.size = 3034;
    l.maxSteps = 10;
    l.maxStepName = "BTFRAME_PSET_V32_NB_MAX_STEP";
    l.scalesTorque = false;
    l.psetGuid = 2;
    l.lastChangeDate = 18;
    l.psetNumber = 26;
    l.description = 28;
    l.descriptionLength = 26;
    l.calibrationValue = 54;
    l.accessoryNumber = 58;
    l.accessoryGuid = 60;
    l.stepCount = 79;
    l.lastSpindleProgram = 81;
    l.externalStop = 82;
    l.cycleStartTorque = 83;
    l.removeFastenerLimit = 85;
    l.bandwidth = 87;
    l.curveStartTorque = 89;
    l.curveStartStep = 91;
    l.curveTime = 93;
    l.rejectOnCycleAbort = 95;
    l.steps = 96;
    // The steps start at 96 and take 10 times 292 bytes, which gives 3016; the 16-byte block then
    // ends at 3032, two bytes before the end of the record.
    l.block = 3016;
    l.blockSize = 16;
    // These positions count from the start of the block, so the direction at 14 is byte 3030 of
    // the record. Reindex lies over the same bytes, so a record can hold one or the other.
    l.runReverse.maxTime = 0;
    l.runReverse.minAngle = 2;
    l.runReverse.minTorque = 6;
    l.runReverse.speed = 8;
    l.runReverse.maxAngle = 10;
    l.runReverse.direction = 14;
    l.reindex.maxTime = 0;
    l.reindex.angle1 = 2;
    l.reindex.indexTorque = 6;
    l.reindex.indexSpeed = 8;
    l.reindex.angle2 = 10;
    l.reindex.direction = 14;
    l.step = BTFramePSetStepV32::layout();
    l.motorCtrl = BTFramePSetMotorCtrlV32::layout();
    l.control = BTFramePSetControlV32::layout();
    l.monitoring = BTFramePSetMonitoringV32::layout();
    return l;
}
} // namespace

BTFramePSetV32::BTFramePSetV32() : BTPSetRecordBuilder(layout()) {}

const BTProgramLayout& BTFramePSetV32::layout()
{
    static const BTProgramLayout table = makeProgramV32();
    return table;
}
