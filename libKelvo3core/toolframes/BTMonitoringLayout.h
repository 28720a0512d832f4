// BTMonitoringLayout: where one step-record layout of the program records keeps the fields of the monitoring
// conditions: one presence byte per monitoring and the value fields, as offsets from the first byte of the step
// record (BTRecordFields::kAbsent for a field the layout does not have). Constant data: each layout's table is
// made once by the named monitoring builder of its version (BTFramePSetMonitoringV32::layout() and so on); a later
// layout adds its own table there and reuses BTPSetMonitoringBuilder unchanged. The value rules (conversions,
// truncations, the current modes) are the builder's and the same in every layout.
#pragma once

#include "toolframes/BTRecordFields.h"

#include <cstdint>

struct BTMonitoringLayout {
    static constexpr uint16_t kAbsent = BTRecordFields::kAbsent;

    // Source file name of the named builder class, the file field of its log records.
    const char* file = "";

    struct Torque {
        uint16_t presence = kAbsent, offsetReset = kAbsent, torqueReset = kAbsent, mode = kAbsent, min = kAbsent,
                 max = kAbsent;
    } torque;
    struct Angle {
        uint16_t presence = kAbsent, threshold = kAbsent, angleReset = kAbsent, latchThreshold = kAbsent,
                 mode = kAbsent, min = kAbsent, max = kAbsent;
    } angle;
    struct Current {
        uint16_t presence = kAbsent, monitoring = kAbsent, mode = kAbsent, min = kAbsent, max = kAbsent,
                 factor = kAbsent, tolerance = kAbsent, threshold = kAbsent;
    } current;
    struct SlipOff {
        uint16_t presence = kAbsent, threshold = kAbsent, torqueDrop = kAbsent, angle = kAbsent;
    } slipOff;
    struct StickSlip {
        uint16_t presence = kAbsent, threshold = kAbsent, slips = kAbsent;
    } stickSlip;
    struct SecondSensor {
        uint16_t torquePresence = kAbsent, anglePresence = kAbsent, torqueMode = kAbsent, torqueTolerance = kAbsent,
                 angleMode = kAbsent, angleTolerance = kAbsent;
    } secondSensor;
    struct YieldPoint {
        uint16_t presence = kAbsent, monitoring = kAbsent, ratioKind = kAbsent, ratio = kAbsent, samples = kAbsent,
                 plasticAngle = kAbsent, maxTorqueRate = kAbsent, minTorqueRate = kAbsent;
    } yieldPoint;
    struct SecondPartAngle {
        uint16_t presence = kAbsent, min1 = kAbsent, min2 = kAbsent, max1 = kAbsent, max2 = kAbsent,
                 crossOverTorque = kAbsent;
    } secondPartAngle;
    struct Time {
        uint16_t presence = kAbsent, min = kAbsent, max = kAbsent;
    } time;
    struct Rehit {
        uint16_t presence = kAbsent, threshold = kAbsent, angle = kAbsent, torque = kAbsent;
    } rehit;
    struct TorqueRatio {
        uint16_t presence = kAbsent, limit = kAbsent;
    } torqueRatio;
    struct RundownAngle {
        uint16_t presence = kAbsent, min = kAbsent, max = kAbsent, completeTorque = kAbsent, threshold = kAbsent;
    } rundownAngle;
    // Absent (no pulses builder, the kind is skipped like an unknown one) before the layouts that count pulses.
    struct Pulses {
        uint16_t presence = kAbsent, min = kAbsent, max = kAbsent;
    } pulses;
};
