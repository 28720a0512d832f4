#include "toolframes/BTFrameCurveV36.h"

namespace {
// The V33 rules with a stored point count at 90: not below the sample count (8), it bounds the curve's bytes to
// 24 x the count, which may not exceed 48000 (7).
const BTCurveLayout kCurveV36Layout = {
    "BTFrameCurveV36.cpp",
    // result type, PSet GUID, result GUID, assembly-process id, PSet id, global report
    0,
    26,
    42,
    58,
    60,
    63,
    // calibration, calibration divisor, accessory block, stored point count, end position, start-block CRC,
    // final CRC
    64,
    0,
    68,
    90,
    94,
    96,
    98,
    // extra point records 0 and 1, sample count, sample index end
    0,
    0,
    100,
    0,
    // start step, start torque, record time, sample period, curve number, whether it has 32 bits, elapsed time
    102,
    104,
    106,
    110,
    112,
    true,
    0,
    // sample size and name, largest RawCurveSize, most curve bytes kept
    24,
    "st_CurveBTPoint_V32",
    48524,
    48000,
    // start-torque decimals, rounded samples, angles signed by the rotation direction, count-limit message
    3,
    false,
    true,
    BTCurveLayout::CountLimitWording::CurvePointCountLimit,
};
} // namespace

BTFrameCurveV36::BTFrameCurveV36() : BTFrameCurveV33(kCurveV36Layout) {}
