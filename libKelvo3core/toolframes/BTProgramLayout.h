// BTProgramLayout: the whole program record of one layout: its size, the head fields, where the step records lie,
// the run-reverse / reindex block after them, and the step, motor-control, control and monitoring tables of its
// step records. Offsets from the first byte of the record (BTRecordFields::kAbsent for a field the layout does not
// have); the CRC lies in the record's last two bytes. Constant data, made once by the named record codec of the
// version (BTFramePSetV32::layout() and so on) from the tables of its named sub-frame builders.
//
// Adding a layout: give each named builder class of the version (BTFramePSetMonitoringVnn, ...ControlVnn,
// ...MotorCtrlVnn, ...StepVnn) a table in its source file, reusing an earlier version's builder where the layout
// did not change; give BTFramePSetVnn its record table built from them; add the table test that compares it with
// the earlier layout and the golden test of its worked examples. The build itself (BTPSetRecordBuilder and the
// builders below it) is shared and changes only when a layout brings a rule no table can say.
#pragma once

#include "toolframes/BTControlLayout.h"
#include "toolframes/BTMonitoringLayout.h"
#include "toolframes/BTMotorCtrlLayout.h"
#include "toolframes/BTRecordFields.h"
#include "toolframes/BTStepLayout.h"

#include <cstdint>

struct BTProgramLayout {
    static constexpr uint16_t kAbsent = BTRecordFields::kAbsent;

    const char* file = "";
    uint16_t size = 0;
    uint16_t maxSteps = 10;
    // The "BTFRAME_PSET_..._NB_MAX_STEP" name in the too-many-steps refusal.
    const char* maxStepName = "";
    // The program-level torques (head, tail, the overall thresholds of every step record; never the run-reverse
    // or reindex block) multiplied by the tool's torque coefficient before their conversion (BTProgramPass).
    bool scalesTorque = false;
    // The torques that the step, motor-control, strategy, control and monitoring builders write (not torque
    // rates) multiplied by the tool's torque coefficient before their conversion (BTProgramPass::torque).
    bool scalesStepTorque = false;
    // The remove-fastener limit first capped at 1.06 times the tool's maximum torque (by the removable
    // accessory's calibration factor); without the cap only the converter's bound holds.
    bool capsRemoveFastenerLimit = true;
    // Overall angle mode 3 switches the overall angle control off without a message, and any other mode outside
    // 0..2 logs a WARNING; otherwise every mode outside 0..2 logs an ERROR.
    bool toleratesOverallAngleModeThree = false;

    // Head.
    uint16_t psetGuid = kAbsent;
    uint16_t lastChangeDate = kAbsent;
    uint16_t psetNumber = kAbsent;
    uint16_t description = kAbsent;
    uint16_t descriptionLength = 0;
    uint16_t calibrationValue = kAbsent;
    // The program's torque coefficient x 65536, rounded half up (u32).
    uint16_t torqueCoefficient = kAbsent;
    uint16_t accessoryNumber = kAbsent;
    uint16_t accessoryGuid = kAbsent;
    // 1 when the run reverse turns the other way (tRunReverseDirection 0), through the tool's conversion (u8).
    uint16_t rotationDirection = kAbsent;
    uint16_t stepCount = kAbsent;
    uint16_t lastSpindleProgram = kAbsent;
    uint16_t externalStop = kAbsent;
    uint16_t cycleStartTorque = kAbsent;
    uint16_t removeFastenerLimit = kAbsent;
    uint16_t bandwidth = kAbsent;
    uint16_t pulseThreshold = kAbsent;
    uint16_t curveStartTorque = kAbsent;
    uint16_t curveStartStep = kAbsent;
    uint16_t curveTime = kAbsent;
    uint16_t offsetInCurves = kAbsent;
    uint16_t rejectOnCycleAbort = kAbsent;
    uint16_t steps = kAbsent;
    // After the step records: the gyro monitoring's angle limit (u32, 0 when the e-compass is off).
    uint16_t gyroAngleLimit = kAbsent;
    // Where the program-info extract reads the accessory number and GUID (kAbsent: the accessory fields).
    uint16_t infoNumber = kAbsent;
    uint16_t infoGuid = kAbsent;

    // The run-reverse or reindex block (offsets from its first byte).
    uint16_t block = kAbsent;
    uint16_t blockSize = 0;
    struct RunReverse {
        uint16_t maxTime = kAbsent, minAngle = kAbsent, minTorque = kAbsent, speed = kAbsent, maxAngle = kAbsent,
                 direction = kAbsent, pulseThreshold = kAbsent, pulseAmplitude = kAbsent, curveDuration = kAbsent;
    } runReverse;
    struct Reindex {
        uint16_t maxTime = kAbsent, angle1 = kAbsent, indexTorque = kAbsent, indexSpeed = kAbsent, angle2 = kAbsent,
                 direction = kAbsent, curveDuration = kAbsent;
    } reindex;

    BTStepLayout step;
    BTMotorCtrlLayout motorCtrl;
    BTControlLayout control;
    BTMonitoringLayout monitoring;

    uint16_t crc() const { return static_cast<uint16_t>(size - 2); }
    uint16_t stepAt(uint32_t index) const { return static_cast<uint16_t>(steps + step.size * index); }
};
