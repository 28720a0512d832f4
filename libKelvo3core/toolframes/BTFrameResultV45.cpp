/*
 * Reads the longer batch block itself and adjusts the inherited reading through overrides for
 * positions, step count and reference step. Maximum frame size stays V43's, as maxFrameSize() is
 * not overridden.
 */
#include "toolframes/BTFrameResultV45.h"

#include "results/BatchIncrementResult.h"
#include "results/Result.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTResultCommon.h"

namespace {
// Offsets from the tool-manager block of a batch result.
const uint32_t kV45BatchPsetGuid = 18; // a batch increment's
// The 16-byte PSet GUID at 18 ends here: 18 + 16 = 34, frame position 68 with the block at 34.
const uint32_t kV45BatchApId = 34;
const uint32_t kV45BatchCycleId = 36; // a batch increment's
const uint32_t kV45BatchStatus = 38;
} // namespace

int32_t BTFrameResultV45::extractBatchStatus(int8_t raw)
{
    // The 4 is the highest status kept. The raw byte is signed, so 0xFF arrives as -1 and is out
    // of range.
    return BTResultCommon::batchStatus(*this, unitName(), raw, 4);
}

int32_t BTFrameResultV45::extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                   ToolParameters&)
{
    // Other batch kinds give null here and skip both increment fields, whose bytes still count in
    // the offsets below.
    if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
        const int32_t status = extractGUID(increment->getItsUid_PsetPar(), frame.getData() + block + kV45BatchPsetGuid);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        uint16_t cycle = 0;
        frame.readU16(block + kV45BatchCycleId, cycle);
        increment->setUiCycleId(cycle);
    }
    // The GUID follows the two-byte result type at the start of the block.
    const int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    uint16_t apId = 0;
    frame.readU16(block + kV45BatchApId, apId);
    result.setUiIdAP(apId);
    return extractManagerStatuses(result, frame, block + kV45BatchStatus);
}

const BTFrameResultV41::ManagerLayout& BTFrameResultV45::looseningManager() const
{
    // The assembly-process number, cycle number, statuses and counters lie 16 bytes further on than in V43.
    static const ManagerLayout kLayout = {0, 34, 36, 38, 0};
    return kLayout;
}

const BTFrameResultV42::Layout& BTFrameResultV45::layout() const
{
    static const Layout kLayout = {30, 34, 98, BATCH_TIGHT_CODES_OFFSET, "Incorrect result type: %d"};
    return kLayout;
}

const char* BTFrameResultV45::unitName() const
{
    return "BTFrameResultV45.cpp";
}

bool BTFrameResultV45::refusesStepCountAboveMax() const
{
    // A count of 12 is read as ten; tighteningTightCodesOffset applies the same cap, so the list
    // is sought at 210 + 820 = 1030.
    return false;
}

bool BTFrameResultV45::takesAsReference(bool spindleHasReference, bool stepOk, bool spindleOk, bool lastStep) const
{
    // The qualified call bypasses V43's rule and returns to V42's, which ignores spindleOk.
    return BTFrameResultV42::takesAsReference(spindleHasReference, stepOk, spindleOk, lastStep);
}
