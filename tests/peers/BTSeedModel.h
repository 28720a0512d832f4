// BTSeedModel: model objects made from a seed as a battery tool of an API version would have recorded them: every
// value lies on the raw grid of the tool's units (a raw value converted through the tool's parameters with the
// record's accessory installed), every text and count within what the version's records carry, so that writing
// one with BTRecordWriter and reading it back gives an equal object.
// Plain value: not thread-safe.
#pragma once

#include "BTRecordWriter.h"

#include <cstdint>
#include <random>

class Curve;
class Result;
class ToolParameters;

class BTSeedModel {
public:
    BTSeedModel(uint32_t seed, int32_t apiVersion) : itsRandom(seed), itsApiVersion(apiVersion) {}

    // A battery tool (family 4) with a gear ratio, a calibrated main transducer, a maximum torque and texts.
    static ToolParameters batteryTool();
    // The accessory and raw calibration that the records carry (values on their raw grids).
    BTToolSide toolSide();

    // A tightening of the spindle with stepCount executed steps (at most the version's), as the reader makes it.
    void makeTightening(Result& result, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                        int32_t spindleNumber, uint32_t stepCount);
    void makeLoosening(Result& result, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                       int32_t spindleNumber);
    // A batch action of the type (3 to 6).
    void makeBatch(Result& result, uint16_t type, int32_t unitNumber);
    // A result of the type: a tightening (1, with stepCount steps), a loosening (2) or a batch action.
    void makeResult(Result& result, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                    int32_t spindleNumber, uint16_t type, uint32_t stepCount);
    // A curve of pointCount samples.
    void makeCurve(Curve& curve, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                   int32_t spindleNumber, uint32_t pointCount);

private:
    int64_t between(int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(itsRandom); }
    void makeHead(Result& result, int32_t unitNumber);
    void makeTightCodes(Result& result);
    void makeStatuses(Result& result);

    std::mt19937 itsRandom;
    int32_t itsApiVersion;
};
