#include "toolframes/BTFrameCurveV56.h"

namespace {
// The V50 rules with a calibration divisor at 70 (the torque coefficient divided by it unless it is 0) and the
// fields after it four bytes on.
const BTCurveLayout kCurveV56Layout = {
    "BTFrameCurveV56.cpp",
    // result type, PSet GUID, result GUID, assembly-process id, PSet id, global report
    26,
    28,
    44,
    60,
    62,
    65,
    // calibration, calibration divisor, accessory block, stored point count, end position, start-block CRC,
    // final CRC
    66,
    70,
    74,
    96,
    100,
    102,
    104,
    // extra point records 0 and 1, sample count, sample index end
    106,
    125,
    144,
    146,
    // start step, start torque, record time, sample period, curve number, whether it has 32 bits, elapsed time
    148,
    150,
    152,
    156,
    158,
    true,
    162,
    // sample size and name, largest RawCurveSize, most curve bytes kept
    16,
    "st_CurveBTPoint_V50",
    48478,
    32000,
    // start-torque decimals, rounded samples, angles signed by the rotation direction, count-limit message
    3,
    false,
    false,
    BTCurveLayout::CountLimitWording::CurvePointCountLimit,
};
} // namespace

BTFrameCurveV56::BTFrameCurveV56() : BTFrameCurveReader(kCurveV56Layout) {}
