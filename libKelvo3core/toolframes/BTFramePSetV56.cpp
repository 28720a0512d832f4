#include "toolframes/BTFramePSetV56.h"

#include "toolframes/BTFramePSetControlV56.h"
#include "toolframes/BTFramePSetMonitoringV56.h"
#include "toolframes/BTFramePSetMotorCtrlV56.h"
#include "toolframes/BTFramePSetStepV56.h"
#include "toolframes/BTFramePSetV53.h"

namespace {
BTProgramLayout makeProgramV56()
{
    // The V53 record with the torque coefficient inserted at 58: everything after it four bytes further. Every
    // torque scaled by the tool's torque coefficient (not the block's); overall angle mode 3 switched off silently.
    BTProgramLayout l = BTFramePSetV53::layout();
    l.file = "BTFramePSetV56.cpp";
    l.size = 3118;
    l.scalesTorque = true;
    l.scalesStepTorque = true;
    l.toleratesOverallAngleModeThree = true;
    l.torqueCoefficient = 58;
    l.accessoryNumber = 62;
    l.accessoryGuid = 64;
    l.rotationDirection = 81;
    l.stepCount = 84;
    l.lastSpindleProgram = 86;
    l.externalStop = 87;
    l.cycleStartTorque = 88;
    l.removeFastenerLimit = 90;
    l.bandwidth = 92;
    l.pulseThreshold = 94;
    l.curveStartTorque = 96;
    l.curveStartStep = 98;
    l.curveTime = 100;
    l.offsetInCurves = 102;
    l.rejectOnCycleAbort = 103;
    l.steps = 104;
    l.block = 3094;
    // The program-info extract still reads where the older layouts hold the accessory fields.
    l.infoNumber = 58;
    l.infoGuid = 60;
    l.step = BTFramePSetStepV56::layout();
    l.motorCtrl = BTFramePSetMotorCtrlV56::layout();
    l.control = BTFramePSetControlV56::layout();
    l.monitoring = BTFramePSetMonitoringV56::layout();
    return l;
}
} // namespace

BTFramePSetV56::BTFramePSetV56() : BTPSetRecordBuilder(layout()) {}

const BTProgramLayout& BTFramePSetV56::layout()
{
    static const BTProgramLayout table = makeProgramV56();
    return table;
}
