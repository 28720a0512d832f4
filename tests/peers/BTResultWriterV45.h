// BTResultWriterV45: the battery tool's side of the result records of API versions 45 to 56 (the V45 layout, the
// V47 one, whose loosening carries the tool-manager block of a tightening, and the V56 one, whose
// tightening-library blocks carry a calibration divisor): encodes a Result of one spindle as the tool stores it,
// in raw tool units through the tool's parameters with the record's removable accessory installed, with the
// tight-code list, the custom-protocol sub-frame and the envelope.
// Plain value: not thread-safe.
#pragma once

#include "BTRecordWriter.h"
#include "base/RhpBinary.h"

#include <cstdint>
#include <vector>

class Result;
class ToolParameters;

class BTResultWriterV45 {
public:
    // 45 and 46 write the V45 layout, 47 to 55 the V47 one, 56 the V56 one; any other version writes nothing.
    explicit BTResultWriterV45(int32_t apiVersion);
    bool isSupported() const { return itsLayout > 0; }

    // The record of the result for the spindle; a tightening's steps are the step results of that spindle in step
    // order (at most ten). For V56, divisorShift n > 0 stores the calibration as (raw x 2^n) / 2^(16+n), n = 0
    // stores a divisor of 0. subFrame is the custom-protocol sub-frame of a tightening or a loosening (empty: the
    // one of the result's process information, a zero length without). Empty when the version is unknown or the
    // result has no action result.
    RhpBinary writeResult(const Result& result, const ToolParameters& tool, const BTToolSide& side,
                          int32_t spindleNumber, uint32_t divisorShift = 0,
                          const std::vector<uint8_t>& subFrame = std::vector<uint8_t>()) const;

private:
    // 45, 47 or 56; 0 when the version is not one of the family.
    int32_t itsLayout;
};
