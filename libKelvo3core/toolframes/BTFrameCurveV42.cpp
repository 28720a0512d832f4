#include "toolframes/BTFrameCurveV42.h"

namespace {
// The V36 rules with two 27-byte extra point records at 100 and 127 and the sample index end at 156; angles keep
// the sign of the raw values.
const BTCurveLayout kCurveV42Layout = {
    "BTFrameCurveV42.cpp",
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
    100,
    127,
    154,
    156,
    // start step, start torque, record time, sample period, curve number, whether it has 32 bits, elapsed time
    158,
    160,
    162,
    166,
    168,
    true,
    0,
    // sample size and name, largest RawCurveSize, most curve bytes kept
    24,
    "st_CurveBTPoint_V32",
    48468,
    48000,
    // start-torque decimals, rounded samples, angles signed by the rotation direction, count-limit message
    3,
    false,
    false,
    BTCurveLayout::CountLimitWording::CurvePointCountLimit,
};
} // namespace

BTFrameCurveV42::BTFrameCurveV42() : BTFrameCurveReader(kCurveV42Layout) {}
