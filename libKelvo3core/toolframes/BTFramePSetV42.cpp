#include "toolframes/BTFramePSetV42.h"

#include "toolframes/BTFramePSetControlV42.h"
#include "toolframes/BTFramePSetMonitoringV42.h"
#include "toolframes/BTFramePSetMotorCtrlV42.h"
#include "toolframes/BTFramePSetStepV42.h"
#include "toolframes/BTFramePSetV40.h"

namespace {
BTProgramLayout makeProgramV42()
{
    // The V40 head to the calibration value and the accessory fields; from 76 on the program's rotation
    // direction, the step count one byte further and the curves' offset flag before the step records at 100.
    BTProgramLayout l = BTFramePSetV40::layout();
    l.file = "BTFramePSetV42.cpp";
    l.size = 3072;
    l.maxSteps = 10;
    l.maxStepName = "BTFRAME_PSET_V32_NB_MAX_STEP";
    l.scalesTorque = false;
    l.scalesStepTorque = false;
    l.capsRemoveFastenerLimit = true;
    l.toleratesOverallAngleModeThree = false;
    l.psetGuid = 2;
    l.lastChangeDate = 18;
    l.psetNumber = 26;
    l.description = 28;
    l.descriptionLength = 26;
    l.calibrationValue = 54;
    l.accessoryNumber = 58;
    l.accessoryGuid = 60;
    l.rotationDirection = 77;
    l.stepCount = 80;
    l.lastSpindleProgram = 82;
    l.externalStop = 83;
    l.cycleStartTorque = 84;
    l.removeFastenerLimit = 86;
    l.bandwidth = 88;
    l.pulseThreshold = 90;
    l.curveStartTorque = 92;
    l.curveStartStep = 94;
    l.curveTime = 96;
    l.offsetInCurves = 98;
    l.rejectOnCycleAbort = 99;
    l.steps = 100;
    l.block = 3050;
    l.blockSize = 20;
    l.step = BTFramePSetStepV42::layout();
    l.motorCtrl = BTFramePSetMotorCtrlV42::layout();
    l.control = BTFramePSetControlV42::layout();
    l.monitoring = BTFramePSetMonitoringV42::layout();
    return l;
}
} // namespace

BTFramePSetV42::BTFramePSetV42() : BTPSetRecordBuilder(layout()) {}

const BTProgramLayout& BTFramePSetV42::layout()
{
    static const BTProgramLayout table = makeProgramV42();
    return table;
}
