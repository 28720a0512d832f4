// BTSoundRecords: records that a battery tool of an API version writes, made from a seed, for the tests and
// benchmarks that run every result and curve codec of the API adapter: each version's results through its seed
// model and writer (BTSeedModel, BTSeedModelV41 or BTSeedModelV45 and BTRecordWriter, BTSeedModelV57 and BTResultWriterV57), each
// version's curves through BTSeedModel or BTCurveSeedModel and BTRecordWriter, all with the battery tool of
// BTSeedModel::batteryTool().
// An empty record where no writer knows the version yet.
// Stateless: every call makes its own models.
#pragma once

#include "BTRecordWriter.h"
#include "base/RhpBinary.h"

#include <cstdint>
#include <optional>

class BTSoundRecords {
public:
    BTSoundRecords() = delete;

    // A result record of the type: 1 a tightening with stepCount executed steps (at most ten), 2 a loosening,
    // 3 to 6 (and 8 from version 41 on) a batch action; unit 1, spindle 1. numberShift is added to the result
    // number that the seed gives (the same GUID under another number); a number given is the result's instead.
    static RhpBinary result(int32_t apiVersion, uint32_t seed, uint16_t type, uint32_t stepCount = 10,
                            uint32_t numberShift = 0, std::optional<uint32_t> number = std::nullopt);
    // A curve record of pointCount samples written into the ring as described; unit 1, spindle 1.
    static RhpBinary curve(int32_t apiVersion, uint32_t seed, uint32_t pointCount, const BTCurveRing& ring);
};
