// eCurveType: the kinds of curve drawn from one recorded curve, by the quantities on their two axes. The own-sensor
// types 0, 1, 2 and 7 have the second-sensor partners 5, 4, 3 and 10; type 11 is never built. A curve set holds
// one item per value, and the values index the curve colours and the stored visibility of the time curves.
// Thread-safe: a plain enumeration.
#pragma once

enum eCurveType : int {
    CURVE_ANGLE_BY_TIME = 0,
    CURVE_TORQUE_BY_TIME = 1,
    CURVE_TORQUE_BY_ANGLE = 2,
    CURVE_ADDITIONAL_TORQUE_BY_ANGLE = 3,
    CURVE_ADDITIONAL_TORQUE_BY_TIME = 4,
    CURVE_ADDITIONAL_ANGLE_BY_TIME = 5,
    CURVE_TORQUE_RATE = 6,
    CURVE_TORQUE_BY_OVERALL_ANGLE = 7,
    CURVE_CURRENT_BY_TIME = 8,
    CURVE_SPEED_BY_TIME = 9,
    CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE = 10,
    CURVE_POSITION_BY_TIME = 11
};

// Entries of a curve set: one per curve type.
constexpr int kCurveSetSize = 12;
