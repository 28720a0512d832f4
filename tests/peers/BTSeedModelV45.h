// BTSeedModelV45: results made from a seed as a battery tool of API versions 45 to 56 records them: the results of
// BTSeedModelV41 for V42's rules (pulse counts, the eleventh trend, up to ten tight codes, the loosening's cycle
// number, the first step that is not OK as the reference) completed with what these records add: the extra
// result number, batch status 4, the PSet GUID and cycle number of a batch increment, (from 47) the loosening's
// curve GUID, and process information for some tightenings and loosenings. Writing one with BTResultWriterV45
// and reading it back gives an equal object.
// Plain value: not thread-safe.
#pragma once

#include "BTRecordWriter.h"
#include "BTSeedModelV41.h"

#include <cstdint>
#include <random>

class Result;
class ToolParameters;
class UniqueIdentifier;

class BTSeedModelV45 {
public:
    BTSeedModelV45(uint32_t seed, int32_t apiVersion);

    BTToolSide toolSide() { return itsBase.toolSide(); }
    // A tightening of the spindle with stepCount (at most ten) executed steps, as the reader makes it.
    void makeTightening(Result& result, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                        int32_t spindleNumber, uint32_t stepCount);
    void makeLoosening(Result& result, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                       int32_t spindleNumber);
    // A batch event of the type (3 to 6 or 8).
    void makeBatch(Result& result, uint16_t type, int32_t unitNumber);

private:
    int64_t between(int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(itsRandom); }
    // What every kind adds: the extra number, a batch status of 0 to 4, and some process information.
    void complete(Result& result, bool withProcessInfos);
    void randomise(UniqueIdentifier& id);

    uint32_t itsSeed;
    BTSeedModelV41 itsBase;
    std::mt19937 itsRandom;
    int32_t itsApiVersion;
};
