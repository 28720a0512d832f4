// BTTUConfigLayout: where each field of the battery tool's tightening-unit configuration record lies in one
// layout (byte offsets; kAbsent for a field the layout does not carry), how the curve storage travels and the
// record's size. The eight behaviour fields of TUConfig lie at 0 to 7 in every layout. One constant per layout
// is given by the codec of that layout; BTTUConfigRecord fills and reads a record by it.
// Constant data: thread-safe.
#pragma once

#include <cstdint>

struct BTTUConfigLayout {
    static constexpr uint8_t kAbsent = 0xFF;

    // How the curve storage travels: one flag byte (curveFlag); the kept OK and NOK counts (okCurves,
    // nokCurves); or in both bytes the sum of both counts, 0 in the byte of a count that is 0.
    enum class Curves : uint8_t { Flag, Counts, Sums };

    uint8_t size;
    Curves curves;
    uint8_t curveFlag;
    uint8_t okCurves;
    uint8_t nokCurves;
    uint8_t soundEnabled;
    uint8_t buzzers; // three entries of three bytes, result types 1, 2, 3
    uint8_t offlineProhibited;
    uint8_t torqueUnit;
    uint8_t senderPower;
    uint8_t workingMode;
    uint8_t displayMode; // u16
    uint8_t displayModuleEnable;
    uint8_t powerSavingMode;
    bool powerSavingWide; // u16 instead of one byte
    uint8_t powerOffTime;
    uint8_t displayStandbyTime;
    uint8_t blockIfResultFifoFull;
    uint8_t blockIfCurveFifoFull;
    uint8_t speedUnit;
    uint8_t language;
    uint8_t autoAdaptivePSet;
    uint8_t batteryAllowedMode;
    uint8_t triggerConfig;
    uint8_t triggerSafetyTime; // u16
    uint8_t scanTime;
    uint8_t startTriggers;
    uint8_t maxCurveSamplePoint; // u16
    uint8_t pulsePrevailingControlMode;
    uint8_t waitAckResult;
};
