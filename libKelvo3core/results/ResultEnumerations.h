// Enumerations of the result model, held and stored as signed 32-bit values. Only the values the model names
// are given; the others are carried as numbers. Constants only: thread-safe.
#pragma once

#include "results/Enum_SENSOR.h"

#include <cstdint>

// Kind of an action result (ActionResult::getTypeResult); no kind has 7.
enum Enum_RESULT_KIND : int32_t {
    RESULT_KIND_NONE = 0,
    RESULT_KIND_TIGHTENING = 1,
    RESULT_KIND_LOOSENING = 2,
    RESULT_KIND_BATCH_INCREMENT = 3,
    RESULT_KIND_BATCH_DECREMENT = 4,
    RESULT_KIND_BATCH_ABORT = 5,
    RESULT_KIND_BATCH_RESET = 6,
    RESULT_KIND_BATCH_RESET_NOK_COUNTER = 8
};

// Report of a tightening, a step or an operation: -1, 0 or 1.
enum Enum_TIGHT : int32_t { Enum_TIGHT_NOK = -1, Enum_TIGHT_MES_NOT_STARTED = 0, Enum_TIGHT_OK = 1 };

// Overall status of a batch: 0 to 4.
enum AO_OVERALL : int32_t { AO_OVERALL_NOT_USED = 3 };

// What stopped a spindle, a step or a run reverse: -1 to 36.
enum Enum_STOP_SOURCE : int32_t { Enum_STOP_SOURCE_UNKNOW = -1 };

// Stop condition of a step: -1 to 14 (8 is not used).
enum Enum_CONTROL : int32_t {
    Enum_CONTROL_UNKNOW = -1,
    ControlTorque = 0,
    ControlAngle = 1,
    ControlTorqueORAngle = 2,
    ControlTorqueANDAngle = 3,
    ControlTorqueRate = 4,
    ControlYieldPoint = 5,
    ControlSelfTap = 6,
    ControlPrevailing = 7,
    ControlZeroTorqueAngle = 9,
    ControlSeating = 10,
    ControlPrevailingControlTorque = 11,
    ControlBrakeRundown = 12,
    ControlBraking = 13,
    ControlResidualTorqueAngle = 14
};

// Strategy of a step: -1 to 11.
enum Enum_STRATEGY : int32_t {
    Enum_STRATEGY_UNKNOW = -1,
    TighteningStrategy = 0,
    LooseningStrategy = 1,
    SelfTapStandardStrategy = 3,
    SelfTapAdvancedStrategy = 4,
    PrevailingForwardStrategy = 6,
    PrevailingBackwardStrategy = 7,
    PrevailingControlTorqueStrategy = 9,
    BrakeStrategy = 10,
    ResidualTorqueAngleStrategy = 11
};

// Result type of a step: -1 to 4.
enum Enum_RESULTTYPE : int32_t { Enum_RESULTTYPE_UNDEFINED = -1 };

// Use of the second sensor: 0 to 2.
enum SECOND_SENSOR_MODE : int32_t { SECOND_SENSOR_MODE_NONE = 0, SECOND_SENSOR_MODE_DISPLAY = 1,
                                    SECOND_SENSOR_MODE_COMPARE = 2 };

// Sensor that controlled a step: 0 to 3 (Enum_SENSOR.h, shared with the curves).

// Trend of a value against its limits: -1 to 4.
enum Enum_TREND : int32_t { Enum_TREND_UNKNOW = -1 };
