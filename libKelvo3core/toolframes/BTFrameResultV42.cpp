#include "toolframes/BTFrameResultV42.h"

#include "results/LooseningResult.h"
#include "results/Result.h"
#include "results/TighteningResult.h"
#include "toolframes/BTCustomProtocolSubFrame.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTResultCommon.h"
#include "toolframes/BTStepRecordV41.h"
#include "toolframes/BTTightCodeList.h"

namespace {
using Type = BTFieldCodec::Type;
using Conv = BTRawUnits::Conversion;
typedef BTLayoutRow<Result> ResultRow;

// AP id, statuses, batch count, NOK count and size (offsets from the tool-manager block); the tightening's and
// the loosening's cycle ids are set by hand (two model classes).
struct V42ManagerOffsets {
    uint32_t apId;
    uint32_t cycleId;
    uint32_t batchStatus; // the general status follows it
};
const V42ManagerOffsets kV42TighteningManager = {50, 52, 54};
const V42ManagerOffsets kV42LooseningManager = {18, 20, 22};
const uint32_t kV42LedsFromManager = 62;

const ResultRow kV42Counters[] = {
    {0, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCount(uint32_t(raw)); }},
    {2, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchCountNOK(uint32_t(raw)); }},
    {4, Type::U16, Conv::None, 1.0, [](Result& r, int64_t raw, double) { r.setUiBatchSize(uint32_t(raw)); }},
};


uint16_t v42U16At(const BTFieldCodec& frame, uint32_t offset)
{
    uint16_t value = 0;
    frame.readU16(offset, value);
    return value;
}

int8_t v42I8At(const BTFieldCodec& frame, uint32_t offset)
{
    int8_t value = 0;
    frame.readI8(offset, value);
    return value;
}
} // namespace

int32_t BTFrameResultV42::extractResultBTData(Result& result, const BTFieldCodec& frame,
                                              ToolParameters& toolParameters, int32_t tuNumber, int32_t spindleNumber,
                                              int32_t& corrupted)
{
    int32_t status = extractHead(result, frame, tuNumber);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    const Layout& at = layout();
    if (at.extraNumber != 0) {
        uint32_t extra = 0;
        frame.readU32(at.extraNumber, extra);
        result.setUiResultExtraNumber(extra);
    }
    const uint16_t type = v42U16At(frame, at.manager);
    result.newItsActionResult(type);
    const uint32_t looseningList = at.library + RUN_REVERSE_SIZE;
    switch (type) {
    case 1:
        status = extractResultBTMngrTightening(result, frame, at.manager, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningResult(result, frame, at.library, toolParameters, spindleNumber,
                                                           corrupted);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningTightCodes(result, frame, at.library);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibTighteningCustomProtocol(result, frame, at.library);
        return status;
    case 2:
        status = extractResultBTMngrLoosening(result, frame, at.manager, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverse(result, frame, at.library, toolParameters, spindleNumber);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverseTightCodes(result, frame, looseningList);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultTightLibRunReverseCustomProtocol(result, frame, looseningList);
        return status;
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
        status = extractResultBTMngrBatch(result, frame, at.manager, toolParameters);
        if (status == BTFrameStatus::SUCCESS)
            status = extractResultBTMngrBatchTightCodes(result, frame, at.batchTightCodes);
        return status;
    default:
        KLOG(Loggable::ERROR, unitName(), "extractResultBTData", OMString::format(at.wrongTypeFormat, int32_t(type)));
        return BTFrameStatus::INVALID_CONTENT;
    }
}

int32_t BTFrameResultV42::extractResultBTMngrBatchTightCodes(Result& result, const BTFieldCodec& frame, uint32_t list)
{
    return BTTightCodeList::extract(result, frame, list);
}

int32_t BTFrameResultV42::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters&, int32_t)
{
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, unitName(), "extractResultBTMngrLoosening", "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    const int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    result.setUiIdAP(v42U16At(frame, block + kV42LooseningManager.apId));
    loosening->setUiCycleId(v42U16At(frame, block + kV42LooseningManager.cycleId));
    result.setTenumBatchStatus(extractBatchStatus(v42I8At(frame, block + kV42LooseningManager.batchStatus)));
    result.setTenumGeneralStatus(extractGeneralStatus(v42I8At(frame, block + kV42LooseningManager.batchStatus + 1)));
    return BTLayoutDecoder::decode(frame, block + kV42LooseningManager.batchStatus + 2, kV42Counters, result);
}

int32_t BTFrameResultV42::extractResultBTMngrTightening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                        ToolParameters&, int32_t spindleNumber)
{
    TighteningResult* tightening = result.getTighteningResult();
    if (tightening == nullptr) {
        KLOG(Loggable::ERROR, unitName(), "extractResultBTMngrTightening", "pTighteningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(tightening->getItsUid_PsetPar(), frame.getData() + block + 18);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(BTResultCommon::curveUidOfSpindle(result, spindleNumber), frame.getData() + block + 34);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    result.setUiIdAP(v42U16At(frame, block + kV42TighteningManager.apId));
    tightening->setUiCycleId(v42U16At(frame, block + kV42TighteningManager.cycleId));
    result.setTenumBatchStatus(extractBatchStatus(v42I8At(frame, block + kV42TighteningManager.batchStatus)));
    result.setTenumGeneralStatus(extractGeneralStatus(v42I8At(frame, block + kV42TighteningManager.batchStatus + 1)));
    status = BTLayoutDecoder::decode(frame, block + kV42TighteningManager.batchStatus + 2, kV42Counters, result);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    BTResultCommon::addLedStates(result, spindleNumber, v42U16At(frame, block + kV42LedsFromManager));
    return BTFrameStatus::SUCCESS;
}

int32_t BTFrameResultV42::extractResultCustomProtocol(Result& result, const BTFieldCodec& subFrame)
{
    return BTCustomProtocolSubFrame::decode(result, subFrame, *this, unitName(),
                                            BTCustomProtocolSubFrame::SizeWording::Bounds);
}

int32_t BTFrameResultV42::extractResultTightLibRunReverseCustomProtocol(Result& result, const BTFieldCodec& frame,
                                                                        uint32_t list)
{
    BTCustomProtocolSubFrame subFrame;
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

const BTFrameResultV42::Layout& BTFrameResultV42::layout() const
{
    static const Layout kLayout = {0, 30, 94, 58, "Incorrect result type, tResultType=%d"};
    return kLayout;
}

uint32_t BTFrameResultV42::maxFrameSize() const
{
    return MAX_FRAME_SIZE;
}

const char* BTFrameResultV42::unitName() const
{
    return "BTFrameResultV42.cpp";
}

bool BTFrameResultV42::takesAsReference(bool spindleHasReference, bool stepOk, bool, bool lastStep) const
{
    return !spindleHasReference && (!stepOk || lastStep);
}

uint32_t BTFrameResultV42::tighteningTightCodesOffset(const BTFieldCodec& frame, uint32_t block) const
{
    uint16_t stepCount = 0;
    frame.readU16(block + STEP_COUNT_FROM_LIBRARY, stepCount);
    const uint32_t bounded = stepCount < MAX_STEP_COUNT ? stepCount : MAX_STEP_COUNT;
    return block + FIRST_STEP_FROM_LIBRARY + BTStepRecordV41::SIZE * bounded;
}
