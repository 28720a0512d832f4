// BTSeedModelV57: results made from a seed as a battery tool of API version 57 to 62 records them: BTSeedModel's
// results completed with what these records add (result and extra numbers, pulse counts, gyroscope angles, the
// eleventh and twelfth trends, up to ten tight codes, batch status 4, the NOK-counter reset, process information
// for some tightenings and loosenings, and for V60 the operation count and the description), every value on the
// raw grid of the record's fields, so that writing one with BTResultWriterV57 and reading it back gives an equal
// object.
// Plain value: not thread-safe.
#pragma once

#include "BTRecordWriter.h"

#include <cstdint>
#include <random>

class Result;
class ToolParameters;

class BTSeedModelV57 {
public:
    BTSeedModelV57(uint32_t seed, int32_t apiVersion) : itsSeed(seed), itsRandom(seed), itsApiVersion(apiVersion) {}

    // The accessory and raw calibration that the records carry, and the divisor beside it (16.16; 0 in every third
    // seed: no division).
    BTToolSide toolSide();
    uint32_t getRawDivisor() const { return itsRawDivisor; }
    // A tightening of the spindle with stepCount (at most ten) executed steps, as the reader makes it.
    void makeTightening(Result& result, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                        int32_t spindleNumber, uint32_t stepCount);
    void makeLoosening(Result& result, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                       int32_t spindleNumber);
    // A batch event of the type (3 to 6 or 8).
    void makeBatch(Result& result, uint16_t type, int32_t unitNumber);

    // The calibration that the reader takes the torques of a record with: the record's raw calibration times its
    // accessory's coefficient, divided by the raw divisor unless it is 0 (both 16.16); 0 (the tool's own) when
    // that equals the tool's calibration with the record's accessory installed.
    static double readCalibration(const ToolParameters& tool, const BTToolSide& side, uint32_t rawDivisor);

private:
    int64_t between(int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(itsRandom); }
    void completeHead(Result& result);

    uint32_t itsSeed;
    std::mt19937 itsRandom;
    int32_t itsApiVersion;
    uint32_t itsRawDivisor = 0;
};
