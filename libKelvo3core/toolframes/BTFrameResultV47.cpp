/*
 * Extends the loosening reading with a curve GUID and moves the manager fields behind it; the rest
 * is inherited from V45.
 */
#include "toolframes/BTFrameResultV47.h"

#include "results/Result.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTResultCommon.h"

namespace {
// The curve GUID of a loosening, from its tool-manager block.
const uint32_t kV47LooseningCurveGuid = 34;
} // namespace

int32_t BTFrameResultV47::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters& toolParameters, int32_t spindleNumber)
{
    const int32_t status = BTFrameResultV45::extractResultBTMngrLoosening(result, frame, block, toolParameters,
                                                                          spindleNumber);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    // Reached only after the inherited reading succeeded; the GUID's own status then becomes the
    // result of the method.
    return extractGUID(BTResultCommon::curveUidOfSpindle(result, spindleNumber),
                       frame.getData() + block + kV47LooseningCurveGuid);
}

const BTFrameResultV41::ManagerLayout& BTFrameResultV47::looseningManager() const
{
    // A tightening's positions, without the LED word.
    static const ManagerLayout kLayout = {0, 50, 52, 54, 0};
    // The curve GUID fills bytes 34 to 49 of the block, so the numbers start at 50. With V45's 34,
    // the assembly-process number would be read from the GUID's first bytes.
    return kLayout;
}

const char* BTFrameResultV47::unitName() const
{
    return "BTFrameResultV47.cpp";
}
