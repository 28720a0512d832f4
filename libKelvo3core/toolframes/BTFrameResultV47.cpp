#include "toolframes/BTFrameResultV47.h"

#include "results/LooseningResult.h"
#include "results/Result.h"
#include "toolframes/BTFrameStatus.h"

namespace {
const char* const kV47Unit = "BTFrameResultV47.cpp";
} // namespace

int32_t BTFrameResultV47::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters&, int32_t spindleNumber)
{
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, sourceFileName(), "extractResultBTMngrLoosening", "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status == BTFrameStatus::SUCCESS)
        status = extractCurveGUID(result, frame, block + 34, spindleNumber);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    uint16_t cycle = 0;
    frame.readU16(block + 52, cycle);
    loosening->setUiCycleId(cycle);
    return extractStatusesAndCounters(result, frame, block + 50);
}

const char* BTFrameResultV47::sourceFileName() const
{
    return kV47Unit;
}
