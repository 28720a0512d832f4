#include "toolframes/BTFrameCurveV33.h"

namespace {
// The V32 record with a 32-bit curve number; samples are stored unrounded, the start torque to 3 decimals.
const BTCurveLayout kCurveV33Layout = {
    "BTFrameCurveV33.cpp",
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
    0,
    92,
    94,
    96,
    // extra point records 0 and 1, sample count, sample index end
    0,
    0,
    98,
    0,
    // start step, start torque, record time, sample period, curve number, whether it has 32 bits, elapsed time
    100,
    102,
    104,
    108,
    110,
    true,
    0,
    // sample size and name, largest RawCurveSize, most curve bytes kept
    24,
    "st_CurveBTPoint_V32",
    48528,
    48000,
    // start-torque decimals, rounded samples, angles signed by the rotation direction, count-limit message
    3,
    false,
    true,
    BTCurveLayout::CountLimitWording::ReceiveLimit,
};
} // namespace

BTFrameCurveV33::BTFrameCurveV33() : BTFrameCurveReader(kCurveV33Layout) {}
