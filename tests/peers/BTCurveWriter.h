// BTCurveWriter: the battery tool's side of its curve records of every API version: encodes a Curve's samples in
// raw tool units into the sample ring of a version's record, with the header, the settings, the ring bookkeeping,
// from version 36 on the stored point count, from version 42 on the sample index end and the two extra point
// records. Its own table of offsets per version (the reading side's layouts are not used here).
// Plain value: not thread-safe.
#pragma once

#include "BTRecordWriter.h"

#include "base/RhpBinary.h"

#include <cstdint>

class Curve;
class ToolParameters;

// An extra point record: the curve sample (buffer index) that it carries, its sample index and its placement
// (1 before, 2 after the ring sample of that index, anything else unused).
struct BTCurveExtraPoint {
    uint32_t sample = 0;
    uint16_t sampleIndex = 0;
    uint8_t placement = 0;
};

// What a record holds besides the curve's own attributes.
struct BTCurveRecordShape {
    BTCurveRing ring;
    // Curve samples 0 to ringPoints - 1 go into the ring; -1: the curve's counted samples.
    int32_t ringPoints = -1;
    // The stored point count; -1: ringPoints.
    int32_t storedPoints = -1;
    // The sample index end; -1: ringPoints + 1 (ring sample j then has the index j).
    int32_t sampleIndexEnd = -1;
    // The calibration divisor of version 56 (16.16; 0 leaves the torque coefficient unchanged).
    uint32_t rawDivisor = 0;
    BTCurveExtraPoint extra[2];
};

class BTCurveWriter {
public:
    // Versions 32 to 62 (the newest layout not above the version).
    explicit BTCurveWriter(int32_t apiVersion);
    bool isSupported() const { return itsLayout != nullptr; }
    uint32_t getSampleSize() const;

    // The record of the curve; empty when the version is unknown.
    RhpBinary write(const Curve& curve, const ToolParameters& tool, const BTToolSide& side,
                    const BTCurveRecordShape& shape) const;

    struct Layout;

private:
    const Layout* itsLayout = nullptr;
};
