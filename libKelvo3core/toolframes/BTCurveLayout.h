// BTCurveLayout: where one version of the battery tool's curve record keeps its fields, and the rules of that
// version that a table of offsets can say: sample size, the bounds of the ring and of the curve, the decimals of
// the start torque, whether samples are rounded and whether the angle follows the tool's rotation direction.
// Offsets are frame offsets (0 is the length field); 0 marks a field that the version does not have.
// Constant data: thread-safe.
#pragma once

#include <cstdint>

struct BTCurveLayout {
    // The message logged when the record counts more samples than a curve keeps.
    enum class CountLimitWording : uint8_t { ReceiveLimit, CurvePointCountLimit };

    // The codec's source file, the file field of its messages after the "[TU:n]" prefix.
    const char* fileName;

    // Header (0: absent).
    uint32_t resultType;
    uint32_t psetGuid;
    uint32_t resultGuid;
    uint32_t apId;
    uint32_t psetId;
    uint32_t globalReport;

    // Settings and ring bookkeeping (0: absent).
    uint32_t calibration;
    uint32_t calibrationDivisor;
    uint32_t accessory;
    uint32_t storedPointCount;
    uint32_t recordPos;
    uint32_t startBlockCrc;
    uint32_t finalCrc;
    // The two extra point records, each a sample, its u16 sample index and a u8 placement.
    uint32_t extraPoint0;
    uint32_t extraPoint1;
    uint32_t measNb;
    uint32_t sampleIndexEnd;
    uint32_t startStep;
    uint32_t startTorque;
    uint32_t recordTime;
    uint32_t samplePeriod;
    uint32_t curveNumber;
    bool curveNumberIs32Bits;
    uint32_t elapsedTime;

    // Samples: 24 bytes (32-bit current, speed and a torque rate) or 16 (16-bit current and speed, no rate).
    uint32_t sampleSize;
    // The sample record's name in the size message.
    const char* sampleName;
    // Largest accepted RawCurveSize and the most curve bytes kept.
    int32_t maxRawCurveSize;
    uint32_t maxCurveBytes;

    int32_t startTorqueDecimals;
    bool roundsSamples;
    bool anglesFollowRotationDirection;
    CountLimitWording countLimitWording;
};
