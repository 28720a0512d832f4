// BTControlLayout: where one step-record layout keeps the fields of the stop conditions (controls) of the
// tightening, loosening and prevailing steps, offsets from the first byte of the step record
// (BTRecordFields::kAbsent for a field the layout does not have), and the few rules in which the layouts'
// control builders differ. Constant data, made once by the named control builder of the version
// (BTFramePSetControlV32::layout() and so on); a later layout adds its table there and reuses BTPSetControlBuilder.
#pragma once

#include "toolframes/BTRecordFields.h"

#include <cstdint>

struct BTControlLayout {
    static constexpr uint16_t kAbsent = BTRecordFields::kAbsent;

    const char* file = "";
    // The loosening angle limit of the torque control (1.2 x the raw maximum monitoring angle): rounded half up
    // and the raw maximum written once more at angleMaxRewrite; false: truncated toward zero.
    bool roundsLooseningAngleLimit = false;
    uint16_t angleMaxRewrite = kAbsent;
    // The prevailing result byte reads 4 when bDisplayOnNok is set and tEnumResult is 2.
    bool displaysPrevailingNok = false;

    // The code byte, and the torque monitoring's mode byte that loosening and prevailing controls force.
    uint16_t code = 0;
    uint16_t torqueMonitoringMode = kAbsent;
    // Where the angle monitoring wrote its raw maximum angle (read for the loosening angle limit).
    uint16_t monitoringMaxAngle = kAbsent;
    // The stop condition's ResetNbPulses byte, written before its additional monitoring conditions (the layouts
    // that count pulses).
    uint16_t resetNbPulses = kAbsent;

    struct Torque {
        uint16_t target = kAbsent, abortTorque = kAbsent, breakAwayTorque = kAbsent, abortAngle = kAbsent,
                 hold = kAbsent, holdValue = kAbsent, holdTime = kAbsent, synchronisation = kAbsent;
    } torque;
    struct Angle {
        uint16_t target = kAbsent, abortTorque = kAbsent, torsion = kAbsent, torsionConstant = kAbsent;
    } angle;
    // Torque-and-angle; torque-or-angle writes the same fields but the two abort values.
    struct TorqueAngle {
        uint16_t targetTorque = kAbsent, targetAngle = kAbsent, abortTorque = kAbsent, abortAngle = kAbsent,
                 hold = kAbsent, holdValue = kAbsent, holdTime = kAbsent, synchronisation = kAbsent, torsion = kAbsent,
                 torsionConstant = kAbsent;
    } torqueAngle;
    struct Prevailing {
        uint16_t threshold = kAbsent, constant = kAbsent, offset = kAbsent, result = kAbsent, offsetValue = kAbsent,
                 offsetLevelType = kAbsent, abortTorqueMax = kAbsent, abortTorqueMin = kAbsent, windowStart = kAbsent,
                 windowCode = kAbsent, windowEnd = kAbsent, target = kAbsent, backAngle1 = kAbsent,
                 backAngle2 = kAbsent, abortAngle = kAbsent;
    } prevailing;
};
