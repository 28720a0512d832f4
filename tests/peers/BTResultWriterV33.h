// BTResultWriterV33: the battery tool's side of the result records of API versions 33 to 36 and 40: the V32 record
// (BTRecordWriter) with the result number inserted at offset 26, behind the end time; from version 34 on a
// tightening or a loosening is followed by its custom-protocol sub-frame (BTCustomProtocolWriter). BTRecordWriter
// hands these versions to it.
// Plain functions: thread-safe.
#pragma once

#include "BTRecordWriter.h"

#include <cstdint>

class BTResultWriterV33 {
public:
    BTResultWriterV33() = delete;

    // True for the versions whose records this writer makes: 33 to 36 and 40.
    static bool writes(int32_t apiVersion);
    // The record of the result for the spindle, as a tool of the API version stores it; empty for another version.
    static RhpBinary writeResult(int32_t apiVersion, const Result& result, const ToolParameters& tool,
                                 const BTToolSide& side, int32_t spindleNumber);
};
