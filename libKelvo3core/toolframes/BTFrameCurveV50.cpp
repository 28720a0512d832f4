#include "toolframes/BTFrameCurveV50.h"

namespace {
// The V47 header with 16-byte samples (no torque rate), 19-byte extra point records, the elapsed time at 158 and
// at most 32000 curve bytes.
const BTCurveLayout kCurveV50Layout = {
    "BTFrameCurveV50.cpp",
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
    121,
    140,
    142,
    // start step, start torque, record time, sample period, curve number, whether it has 32 bits, elapsed time
    144,
    146,
    148,
    152,
    154,
    true,
    158,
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

BTFrameCurveV50::BTFrameCurveV50() : BTFrameCurveReader(kCurveV50Layout) {}
