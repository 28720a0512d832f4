// BTMotorCtrlLayout: where one step-record layout keeps the motor-control fields (speed-control code, speed-stage
// table, jog block, external stop, hold-downshift flag, end-of-step transition code), where the fields of the
// previous step record that the linking rule reads lie, and which speed-control modes the layout knows. Offsets
// from the first byte of the step record (BTRecordFields::kAbsent for a field the layout does not have). Constant
// data, made once by the named motor-control builder of the version (BTFramePSetMotorCtrlV32::layout() and so
// on); a later layout adds its table there and reuses BTPSetMotorCtrlBuilder.
#pragma once

#include "toolframes/BTRecordFields.h"

#include <cstdint>

struct BTMotorCtrlLayout {
    static constexpr uint16_t kAbsent = BTRecordFields::kAbsent;
    static constexpr uint16_t kStageCount = 5;
    static constexpr uint16_t kStageSize = 11;

    const char* file = "";
    // Speed-control mode 3 (one stage, code 0).
    bool hasSingleStageMode = false;

    uint16_t speedControlCode = kAbsent;
    uint16_t holdDownshift = kAbsent;
    uint16_t transitionCode = kAbsent;
    uint16_t externalStop = kAbsent;
    uint16_t externalStopResult = kAbsent;
    uint16_t postJogDelay = kAbsent;
    uint16_t repetitions = kAbsent;
    uint16_t repetitionDelay = kAbsent;
    uint16_t rotationAngle = kAbsent;
    uint16_t stopTorque = kAbsent;
    uint16_t releaseThreshold = kAbsent;
    // First of kStageCount entries of kStageSize bytes.
    uint16_t stageTable = kAbsent;
    // Read from the previous step record.
    uint16_t previousControlCode = kAbsent;
    uint16_t previousPostStepDelay = kAbsent;
};
