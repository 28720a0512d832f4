// BTResultWriterV41: the battery tool's side of the result records of API versions 41 to 44 (the V41 layout with
// its four tight-code texts, the V42 one with its tight-code list, and the V43 one of API 43 and 44 with the extra
// result number): encodes a Result of one spindle as the tool stores it, in raw tool units through the tool's
// parameters with the record's removable accessory installed, with the 82-byte step records and their pulse
// counts, the tight codes, the custom-protocol sub-frame when the Result carries process information (a length of
// 0 otherwise), and the envelope. Plain value: not thread-safe.
#pragma once

#include "BTRecordWriter.h"
#include "base/RhpBinary.h"

#include <cstdint>
#include <vector>

class Result;
class TighteningResultByStep;
class TighteningStepResultBySpindle;
class ToolParameters;

class BTResultWriterV41 {
public:
    // 41, 42, 43 and 44 (V43's layout); any other version writes nothing.
    explicit BTResultWriterV41(int32_t apiVersion);
    bool isSupported() const { return itsApiVersion >= 41 && itsApiVersion <= 44; }

    // The record of the result for the spindle; a tightening's steps are the step results of that spindle in step
    // order (at most ten). Empty when the version is unknown or the result has no action result.
    RhpBinary writeResult(const Result& result, const ToolParameters& tool, const BTToolSide& side,
                          int32_t spindleNumber) const;

    // The 82-byte step record of a step result (raw units through the tool and the record's calibration), for the
    // writers of the later versions that carry it.
    static void writeStepRecord(std::vector<uint8_t>& frame, uint32_t offset, const TighteningResultByStep& step,
                                const TighteningStepResultBySpindle& stepResult, const ToolParameters& tool,
                                double calibration);
    // The tight-code list of the result at the offset: the count (the highest number of its tight codes 1 to 10)
    // and a 30-byte text per number, zero for a number without a tight code; gives its size in bytes. The frame
    // must hold 302 bytes from the offset.
    static uint32_t writeTightCodeList(std::vector<uint8_t>& frame, uint32_t offset, const Result& result);
    // The bytes of a tight-code list of the result (as writeTightCodeList writes it).
    static std::vector<uint8_t> tightCodeListOf(const Result& result);

private:
    int32_t itsApiVersion;
};
