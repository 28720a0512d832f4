/*
 * Fills a Result from one frame: reads the head, takes the result type from the start of the
 * tool-manager block and runs the steps that belong to that type. The steps follow each other
 * while the status is SUCCESS, so a refusal midway leaves the Result partly filled. Positions come
 * from virtual layout methods, which lets derived versions reuse the same dispatch with other
 * numbers. Parts behind a variable-length part are found by adding up what precedes them: step
 * records, then the tight-code list, then the custom-protocol sub-frame.
 */
#include "toolframes/BTFrameResultV42.h"

#include "results/Result.h"
#include "results/ResultEnumerations.h"
#include "toolframes/BTCustomProtocolSubFrame.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTStepRecordV41.h"
#include "toolframes/BTTightCodeList.h"

namespace {
uint16_t v42U16At(const BTFieldCodec& frame, uint32_t offset)
{
    // The status of the read is not passed on; if the read stores nothing, the caller gets 0.
    uint16_t value = 0;
    frame.readU16(offset, value);
    return value;
}
} // namespace

int32_t BTFrameResultV42::extractResultBTData(Result& result, const BTFieldCodec& frame, ToolParameters& toolParameters,
                                              int32_t tuNumber, int32_t spindleNumber, int32_t& corrupted)
{
    int32_t status = extractHead(result, frame, tuNumber);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const Layout& at = layout();
    // Offset 0 can mean "none" because the frame's length field lies there. V42's layout skips
    // this block; a layout with 30 here reads the number.
    if (at.extraNumber != 0) {
        uint32_t extra = 0;
        frame.readU32(at.extraNumber, extra);
        result.setUiResultExtraNumber(extra);
    }
    const uint16_t type = v42U16At(frame, at.manager);
    // The action result is created from the type before the blocks are decoded, since later steps
    // fill it; V45's batch step, for one, asks the Result for its batch increment. An unknown type
    // also passes through here before the default branch refuses it.
    result.newItsActionResult(type);
    // The list follows the fixed-size run-reverse part, so no count is needed to find it: 132 for
    // V42, 136 for V43. Only the loosening branch uses the value.
    const uint32_t looseningList = accessoryOffset(at.library) + RUN_REVERSE_END_FROM_ACCESSORY;
    switch (type) {
    case RESULT_KIND_TIGHTENING:
        status = extractResultBTMngrTightening(result, frame, at.manager, toolParameters, spindleNumber);
        // This branch alone hands on corrupted; for the other types the caller's value stays as it
        // was.
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningResult(result, frame, at.library, toolParameters, spindleNumber,
                                                           corrupted);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningTightCodes(result, frame, at.library);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningCustomProtocol(result, frame, at.library);
        return status;
    case RESULT_KIND_LOOSENING:
        status = extractResultBTMngrLoosening(result, frame, at.manager, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverse(result, frame, at.library, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverseTightCodes(result, frame, looseningList);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverseCustomProtocol(result, frame, looseningList);
        return status;
    case RESULT_KIND_BATCH_INCREMENT:
    case RESULT_KIND_BATCH_DECREMENT:
    case RESULT_KIND_BATCH_ABORT:
    case RESULT_KIND_BATCH_RESET:
    case RESULT_KIND_BATCH_RESET_NOK_COUNTER:
        status = extractResultBTMngrBatch(result, frame, at.manager, toolParameters);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultBTMngrBatchTightCodes(result, frame, at.batchTightCodes);
        return status;
    default:
        // The format comes from the layout and must hold exactly one %d, matching the single
        // int32_t argument.
        KLOG(Loggable::ERROR, unitName(), "extractResultBTData", OMString::format(at.wrongTypeFormat, int32_t(type)));
        return BTFrameStatus::INVALID_CONTENT;
    }
}

int32_t BTFrameResultV42::extractResultBTMngrBatchTightCodes(Result& result, const BTFieldCodec& frame, uint32_t list)
{
    return BTTightCodeList::extract(result, frame, list);
}

int32_t BTFrameResultV42::extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame)
{
    // unitName() is virtual, so a derived version hands its own name to the shared decoder.
    return BTCustomProtocolSubFrame::decode(result, subFrame, *this, unitName(),
                                            BTCustomProtocolSubFrame::SizeWording::Bounds);
}

int32_t BTFrameResultV42::extractResultTightLibRunReverseCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                        uint32_t list)
{
    BTCustomProtocolSubFrame subFrame;
    // The sub-frame has no fixed position: it starts where the list ends, so the list's byte size
    // is added to its offset.
    subFrame.copyDeclared(frame, list + BTTightCodeList::byteSize(frame, list));
    return extractResultCustomProtocol(result, subFrame.fields());
}

int32_t BTFrameResultV42::extractResultTightLibRunReverseTightCodes(Result& result, const BTFieldCodec& frame,
                                                                    uint32_t list)
{
    return BTTightCodeList::extract(result, frame, list);
}

int32_t BTFrameResultV42::extractResultTightLibTighteningCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                        uint32_t block)
{
    // Both the step records and the list vary in length, so the sub-frame is found in two stages:
    // past the records, then past the list.
    const uint32_t list = tighteningTightCodesOffset(frame, block);
    BTCustomProtocolSubFrame subFrame;
    subFrame.copyDeclared(frame, list + BTTightCodeList::byteSize(frame, list));
    return extractResultCustomProtocol(result, subFrame.fields());
}

int32_t BTFrameResultV42::extractResultTightLibTighteningResult(Result& result, const BTFieldCodec& frame,
                                                                uint32_t block, ToolParameters& toolParameters,
                                                                int32_t spindleNumber, int32_t& corrupted)
{
    return decodeTighteningLibrary(result, frame, block, toolParameters, spindleNumber, corrupted,
                                   "extractResultTightLibTighteningResult");
}

int32_t BTFrameResultV42::extractResultTightLibTighteningTightCodes(Result& result, const BTFieldCodec& frame,
                                                                    uint32_t block)
{
    return BTTightCodeList::extract(result, frame, tighteningTightCodesOffset(frame, block));
}

const BTFrameResultV41::ManagerLayout& BTFrameResultV42::tighteningManager() const
{
    // Offsets count from the tool-manager block: with the block at 30, the assembly-process number
    // at 50 lies at frame position 80.
    static const ManagerLayout kLayout = {0, 50, 52, 54, 62};
    return kLayout;
}

const BTFrameResultV41::ManagerLayout& BTFrameResultV42::looseningManager() const
{
    static const ManagerLayout kLayout = {0, 18, 20, 22, 0};
    return kLayout;
}

const BTFrameResultV42::Layout& BTFrameResultV42::layout() const
{
    // The static object outlives the call, so the reference that extractResultBTData keeps stays
    // valid. The library block starts 64 bytes behind the manager block (94 - 30).
    static const Layout kLayout = {0, 30, 94, 58, "Incorrect result type, tResultType=%d"};
    return kLayout;
}

uint32_t BTFrameResultV42::maxFrameSize() const
{
    // The constant is looked up in this class, so a derived class that declares its own
    // MAX_FRAME_SIZE must override this method too.
    return MAX_FRAME_SIZE;
}

const char* BTFrameResultV42::unitName() const
{
    return "BTFrameResultV42.cpp";
}

bool BTFrameResultV42::takesAsReference(bool spindleHasReference, bool stepOk, bool, bool lastStep) const
{
    // For steps OK, NOK, OK the second is taken, and the third is passed over because the spindle
    // then has a reference. For three OK steps the third is taken.
    return !spindleHasReference && (!stepOk || lastStep);
}

uint32_t BTFrameResultV42::tighteningTightCodesOffset(const BTFieldCodec& frame, uint32_t block) const
{
    uint16_t stepCount = 0;
    frame.readU16(accessoryOffset(block) + STEP_COUNT_FROM_ACCESSORY, stepCount);
    // The cap keeps a large count from moving the list beyond ten records. In V42 the records
    // start at 206 and take 82 bytes each, so 3 steps put the list at 206 + 246 = 452, and 12
    // steps put it at 1026, as 10 would.
    const uint32_t bounded = stepCount < MAX_STEP_COUNT ? stepCount : MAX_STEP_COUNT;
    return accessoryOffset(block) + FIRST_STEP_FROM_ACCESSORY + BTStepRecordV41::SIZE * bounded;
}
