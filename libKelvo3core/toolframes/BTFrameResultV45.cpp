#include "toolframes/BTFrameResultV45.h"

#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/Result.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTLayoutDecoder.h"
#include "toolframes/BTLayoutRow.h"
#include "toolframes/BTResultCommon.h"

namespace {
// Assembly-process number, then (behind the cycle number and the statuses) the batch count, NOK count and size
// (offsets from the assembly-process number).
const BTLayoutRow<Result> kV45Counters[] = {
    {0, BTFieldCodec::Type::U16, BTRawUnits::Conversion::None, 1.0,
     [](Result& r, int64_t raw, double) { r.setUiIdAP(uint32_t(raw)); }},
    {6, BTFieldCodec::Type::U16, BTRawUnits::Conversion::None, 1.0,
     [](Result& r, int64_t raw, double) { r.setUiBatchCount(uint32_t(raw)); }},
    {8, BTFieldCodec::Type::U16, BTRawUnits::Conversion::None, 1.0,
     [](Result& r, int64_t raw, double) { r.setUiBatchCountNOK(uint32_t(raw)); }},
    {10, BTFieldCodec::Type::U16, BTRawUnits::Conversion::None, 1.0,
     [](Result& r, int64_t raw, double) { r.setUiBatchSize(uint32_t(raw)); }},
};
// Offsets from the tool-manager block.
const uint32_t kV45PsetGuid = 18;
const uint32_t kV45ApNumber = 34;
const uint32_t kV45CycleNumber = 36; // a batch increment's
} // namespace

int32_t BTFrameResultV45::extractBatchStatus(int8_t raw)
{
    return BTResultCommon::batchStatus(*this, unitName(), raw, 4);
}

int32_t BTFrameResultV45::extractResultBTMngrBatch(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                   ToolParameters&)
{
    if (BatchIncrementResult* increment = result.getBatchIncrementResult()) {
        const int32_t status = extractGUID(increment->getItsUid_PsetPar(), frame.getData() + block + kV45PsetGuid);
        if (status != BTFrameStatus::SUCCESS)
            return status;
        uint16_t cycle = 0;
        frame.readU16(block + kV45CycleNumber, cycle);
        increment->setUiCycleId(cycle);
    }
    const int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    return extractStatusesAndCounters(result, frame, block + kV45ApNumber);
}

int32_t BTFrameResultV45::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters&, int32_t spindleNumber)
{
    return extractLooseningManager(result, frame, block, spindleNumber, 0, kV45ApNumber);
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
    return false;
}

bool BTFrameResultV45::takesAsReference(bool spindleHasReference, bool stepOk, bool spindleOk, bool lastStep) const
{
    return BTFrameResultV42::takesAsReference(spindleHasReference, stepOk, spindleOk, lastStep);
}

int32_t BTFrameResultV45::extractStatusesAndCounters(Result& result, const BTFieldCodec& frame, uint32_t apNumber)
{
    int8_t batch = 0;
    int8_t general = 0;
    frame.readI8(apNumber + 4, batch);
    frame.readI8(apNumber + 5, general);
    result.setTenumBatchStatus(extractBatchStatus(batch));
    result.setTenumGeneralStatus(extractGeneralStatus(general));
    return BTLayoutDecoder::decode(frame, apNumber, kV45Counters, result);
}

int32_t BTFrameResultV45::extractLooseningManager(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                  int32_t spindleNumber, uint32_t curveGuid, uint32_t apNumber)
{
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, unitName(), "extractResultBTMngrLoosening", "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status == BTFrameStatus::SUCCESS && curveGuid != 0)
        status = extractGUID(BTResultCommon::curveUidOfSpindle(result, spindleNumber), frame.getData() + block + curveGuid);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    uint16_t cycle = 0;
    frame.readU16(block + apNumber + 2, cycle);
    loosening->setUiCycleId(cycle);
    return extractStatusesAndCounters(result, frame, block + apNumber);
}
