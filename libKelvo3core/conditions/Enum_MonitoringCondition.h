// Enum_MonitoringCondition: the kind codes of the monitoring classes (what getType answers); 9 and 12 belong
// to no class. Thread-safe: constants.
#pragma once

#include <cstdint>

enum Enum_MonitoringCondition : int32_t {
    MONITORING_TORQUE = 0,
    MONITORING_ANGLE = 1,
    MONITORING_CURRENT = 2,
    MONITORING_SLIP_OFF = 3,
    MONITORING_STICK_SLIP = 4,
    MONITORING_YIELD_POINT = 5,
    MONITORING_TORQUE_RATE = 6,
    MONITORING_2ND_PART_ANGLE = 7,
    MONITORING_2ND_SENSOR = 8,
    MONITORING_REHIT = 10,
    MONITORING_TIME = 11,
    MONITORING_TORQUE_RATIO = 13,
    MONITORING_RUNDOWN_ANGLE = 14,
    MONITORING_PULSES = 15
};
