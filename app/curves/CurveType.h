// eCurveType: the kinds of curve the analyzer draws, used to pick a curve's colours and visibility.
// Thread-safe: a plain enumeration.
#pragma once

enum eCurveType : int {
    ANGLE_BY_TIME = 0,
    TORQUE_BY_TIME = 1,
    TORQUE_BY_ANGLE = 2,
    ADDITIONAL_TORQUE_BY_ANGLE = 3,
    ADDITIONAL_TORQUE_BY_TIME = 4,
    ADDITIONAL_ANGLE_BY_TIME = 5,
    TORQUE_RATE = 6,
    TORQUE_BY_OVERALL_ANGLE = 7,
    CURRENT_BY_TIME = 8,
    SPEED_BY_TIME = 9,
    ADDITIONAL_TORQUE_BY_OVERALL_ANGLE = 10,
    // A further value with no curve of its own.
    CURVE_TYPE_UNMANAGED = 11
};
