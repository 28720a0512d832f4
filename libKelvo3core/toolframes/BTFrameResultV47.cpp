#include "toolframes/BTFrameResultV47.h"

namespace {
// Offsets from the tool-manager block of a loosening: those of a tightening's.
const uint32_t kV47CurveGuid = 34;
const uint32_t kV47ApNumber = 50;
} // namespace

int32_t BTFrameResultV47::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters&, int32_t spindleNumber)
{
    return extractLooseningManager(result, frame, block, spindleNumber, kV47CurveGuid, kV47ApNumber);
}

const char* BTFrameResultV47::unitName() const
{
    return "BTFrameResultV47.cpp";
}
