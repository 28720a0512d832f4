// BTCurveSeedModel: curves made from a seed as a battery tool of API version 33 or later records them: every
// sample on the raw grid of the tool's units, converted without rounding (the start torque to 3 decimals), angles
// signed as the version signs them, so that BTCurveWriter and the version's codec give back an equal curve.
// Plain value: not thread-safe.
#pragma once

#include "BTRecordWriter.h"

#include <cstdint>
#include <random>

class Curve;
class ToolParameters;

class BTCurveSeedModel {
public:
    BTCurveSeedModel(uint32_t seed, int32_t apiVersion) : itsRandom(seed), itsApiVersion(apiVersion) {}

    // A curve of pointCount samples as the codec of the version makes it (uiTUId the unit number); rawDivisor is
    // version 56's calibration divisor.
    void makeCurve(Curve& curve, const ToolParameters& tool, const BTToolSide& side, int32_t unitNumber,
                   int32_t spindleNumber, uint32_t pointCount, uint32_t rawDivisor = 0);

private:
    int64_t between(int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(itsRandom); }

    std::mt19937 itsRandom;
    int32_t itsApiVersion;
};
