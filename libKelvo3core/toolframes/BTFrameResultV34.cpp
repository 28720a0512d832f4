/*
 * Runs the complete V33 decoding first and then, for a tightening or a loosening, locates and
 * decodes the custom-protocol sub-frame. A failure in the V33 part returns before the sub-frame is
 * looked at, and batch results end without one.
 */
#include "toolframes/BTFrameResultV34.h"

#include "toolframes/BTCustomProtocolSubFrame.h"
#include "toolframes/BTFrameStatus.h"

namespace {
const char* const kV34Unit = "BTFrameResultV34.cpp";
} // namespace

const char* BTFrameResultV34::unitName() const
{
    return kV34Unit;
}

bool BTFrameResultV34::isBatchType(uint16_t type) const
{
    return BTFrameResultV32::isBatchType(type) || type == 8;
}

int32_t BTFrameResultV34::extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                              int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    const int32_t status = BTFrameResultV33::extractResultBTData(result, frame, toolParameters, tuNumber, spindleNumber,
                                                                 corrupted);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    uint16_t type = 0;
    // The status needs no test: the V33 decoder has already read this same offset with success.
    frame.readU16(RESULT_TYPE_OFFSET, type);
    if (type == 1)
        return extractResultCustomProtocolTightening(result, frame);
    if (type == 2)
        return extractResultCustomProtocol(result,
                                           frame.view(LOOSENING_SUB_FRAME_OFFSET, BTCustomProtocolSubFrame::MAX_SIZE));
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV34::extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame)
{
    return BTCustomProtocolSubFrame::decode(result, subFrame, *this, unitName(),
                                            BTCustomProtocolSubFrame::SizeWording::Plain);
}

int32_t BTFrameResultV34::extractResultCustomProtocolTightening(Result& result, const BTFieldCodec& frame)
{
    BTCustomProtocolSubFrame subFrame;
    uint16_t stepCount = 0;
    // STEP_COUNT_OFFSET comes from V32 and lacks the inserted result number, so the shift is added
    // here, while FIRST_STEP_OFFSET already contains it. Two steps put the sub-frame at 322 + 2 x
    // 78 = 478.
    frame.readU16(STEP_COUNT_OFFSET + BLOCK_SHIFT, stepCount);
    if (stepCount >= 1 && stepCount <= MAX_STEP_COUNT)
        subFrame.copyWhole(frame, FIRST_STEP_OFFSET + STEP_RECORD_SIZE * stepCount);
    return extractResultCustomProtocol(result, subFrame.fields());
}
