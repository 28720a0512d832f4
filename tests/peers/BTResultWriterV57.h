// BTResultWriterV57: the battery tool's side of the result records of API versions 57 to 62 (the V57 layout and
// the V60 one, whose tool-manager blocks are 28 bytes longer): encodes a Result of one spindle as the tool stores
// it, in raw tool units through the tool's parameters with the record's removable accessory installed, with the
// tight-code list, the custom-protocol sub-frame when the Result carries process information, and the envelope.
// Plain value: not thread-safe.
#pragma once

#include "BTRecordWriter.h"
#include "base/RhpBinary.h"

#include <cstdint>

class Result;
class ToolParameters;

class BTResultWriterV57 {
public:
    // 57 to 59 write the V57 layout, 60 to 62 the V60 one; any other version writes nothing.
    explicit BTResultWriterV57(int32_t apiVersion);
    bool isSupported() const { return itsManagerGrowth >= 0; }

    // The record of the result for the spindle; a tightening's steps are the step results of that spindle in step
    // order (at most ten). rawDivisor is the calibration divisor (16.16 fixed point; 0: none) that the tool
    // stored beside the calibration. Empty when the version is unknown or the result has no action result.
    RhpBinary writeResult(const Result& result, const ToolParameters& tool, const BTToolSide& side,
                          int32_t spindleNumber, uint32_t rawDivisor = 0) const;

private:
    // 0 for V57, 28 for V60; -1 when the version is not one of the family.
    int32_t itsManagerGrowth;
};
