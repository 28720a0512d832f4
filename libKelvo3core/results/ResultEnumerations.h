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

// Stop condition of a step: -1 to 14 (8 is not used); the enumerators carry the type name so that they do not
// take the names of the stop-condition and strategy classes of the program model.
enum Enum_CONTROL : int32_t {
    Enum_CONTROL_UNKNOW = -1,
    Enum_CONTROL_TORQUE = 0,
    Enum_CONTROL_ANGLE = 1,
    Enum_CONTROL_TORQUE_OR_ANGLE = 2,
    Enum_CONTROL_TORQUE_AND_ANGLE = 3,
    Enum_CONTROL_TORQUE_RATE = 4,
    Enum_CONTROL_YIELD_POINT = 5,
    Enum_CONTROL_SELF_TAP = 6,
    Enum_CONTROL_PREVAILING = 7,
    Enum_CONTROL_ZERO_TORQUE_ANGLE = 9,
    Enum_CONTROL_SEATING = 10,
    Enum_CONTROL_PREVAILING_CONTROL_TORQUE = 11,
    Enum_CONTROL_BRAKE_RUNDOWN = 12,
    Enum_CONTROL_BRAKING = 13,
    Enum_CONTROL_RESIDUAL_TORQUE_ANGLE = 14
};

// Strategy of a step: -1 to 11.
enum Enum_STRATEGY : int32_t {
    Enum_STRATEGY_UNKNOW = -1,
    Enum_STRATEGY_TIGHTENING = 0,
    Enum_STRATEGY_LOOSENING = 1,
    Enum_STRATEGY_SELF_TAP_STANDARD = 3,
    Enum_STRATEGY_SELF_TAP_ADVANCED = 4,
    Enum_STRATEGY_PREVAILING_FORWARD = 6,
    Enum_STRATEGY_PREVAILING_BACKWARD = 7,
    Enum_STRATEGY_PREVAILING_CONTROL_TORQUE = 9,
    Enum_STRATEGY_BRAKE = 10,
    Enum_STRATEGY_RESIDUAL_TORQUE_ANGLE = 11
};

// Result type of a step: -1 to 4.
enum Enum_RESULTTYPE : int32_t { Enum_RESULTTYPE_UNDEFINED = -1 };

// Use of the second sensor: 0 to 2.
enum SECOND_SENSOR_MODE : int32_t {
    SECOND_SENSOR_MODE_NONE = 0,
    SECOND_SENSOR_MODE_DISPLAY = 1,
    SECOND_SENSOR_MODE_COMPARE = 2
};

// Sensor that controlled a step: 0 to 3 (Enum_SENSOR.h, shared with the curves).

// Trend of a value against its limits: -1 to 4.
enum Enum_TREND : int32_t { Enum_TREND_UNKNOW = -1 };
