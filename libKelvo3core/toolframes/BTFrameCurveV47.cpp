#include "toolframes/BTFrameCurveV47.h"

namespace {
// The V42 rules with the result type at 26 and the fields after it two bytes on.
const BTCurveLayout kCurveV47Layout = {
    "BTFrameCurveV47.cpp",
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
    0,
    70,
    92,
    96,
    98,
    100,
    // extra point records 0 and 1, sample count, sample index end
    102,
    129,
    156,
    158,
    // start step, start torque, record time, sample period, curve number, whether it has 32 bits, elapsed time
    160,
    162,
    164,
    168,
    170,
    true,
    0,
    // sample size and name, largest RawCurveSize, most curve bytes kept
    24,
    "st_CurveBTPoint_V32",
    48466,
    48000,
    // start-torque decimals, rounded samples, angles signed by the rotation direction, count-limit message
    3,
    false,
    false,
    BTCurveLayout::CountLimitWording::CurvePointCountLimit,
};
} // namespace

BTFrameCurveV47::BTFrameCurveV47() : BTFrameCurveReader(kCurveV47Layout) {}
