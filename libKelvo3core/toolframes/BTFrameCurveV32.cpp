#include "toolframes/BTFrameCurveV32.h"

namespace {
// The V32 record: no stored point count, a 16-bit curve number, samples rounded half-up, the start torque to 4
// decimals, angles signed by the tool's rotation direction.
const BTCurveLayout kCurveV32Layout = {
    "BTFrameCurveV32.cpp",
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
    false,
    0,
    // sample size and name, largest RawCurveSize, most curve bytes kept
    24,
    "CurveBTPoint_st",
    48528,
    48000,
    // start-torque decimals, rounded samples, angles signed by the rotation direction, count-limit message
    4,
    true,
    true,
    BTCurveLayout::CountLimitWording::ReceiveLimit,
};
} // namespace

BTFrameCurveV32::BTFrameCurveV32() : BTFrameCurveReader(kCurveV32Layout) {}
