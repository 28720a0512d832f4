// BTSeedModelV41: model objects made from a seed as a battery tool of API 41 to 44 records them: BTSeedModel's
// result with what these versions add: the pulse counts of the spindle, of the run reverse and of every step with
// its eleventh trend, the reference step by the version's rule (V41 the last step, V42 the first NOK step, V43
// and V44 by the spindle's report), from V42 on up to ten tight codes (with gaps) and the loosening's cycle id,
// from V43 on the extra result number. Writing one with BTResultWriterV41 and reading it back gives an equal
// object. Plain value: not thread-safe.
#pragma once

#include "BTSeedModel.h"

#include <cstdint>
#include <random>

class Result;
class ToolParameters;

class BTSeedModelV41 {
public:
    BTSeedModelV41(uint32_t seed, int32_t apiVersion);

    BTToolSide toolSide() { return itsBase.toolSide(); }
    // A result of the type: a tightening (1, with stepCount steps, at most ten), a loosening (2) or a batch action
    // (3 to 6 and 8).
    void makeResult(Result& result, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                    int32_t spindleNumber, uint16_t type, uint32_t stepCount);

private:
    int64_t between(int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(itsRandom); }

    BTSeedModel itsBase;
    std::mt19937 itsRandom;
    int32_t itsApiVersion;
};
