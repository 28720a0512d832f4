#include "toolframes/BTFrameResultV47.h"

#include "results/LooseningResult.h"
#include "results/Result.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTResultCommon.h"

namespace {
// Offsets from the tool-manager block of a loosening: those of a tightening's.
const uint32_t kV47CurveGuid = 34;
const uint32_t kV47ApNumber = 50;
const uint32_t kV47CycleNumber = 52;
} // namespace

int32_t BTFrameResultV47::extractResultBTMngrLoosening(Result& result, const BTFieldCodec& frame, uint32_t block,
                                                       ToolParameters&, int32_t spindleNumber)
{
    LooseningResult* loosening = result.getLooseningResult();
    if (loosening == nullptr) {
        KLOG(Loggable::ERROR, unitName(), "extractResultBTMngrLoosening", "pLooseningResult is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    int32_t status = extractGUID(result.getItsUid_APRes(), frame.getData() + block + 2);
    if (status == BTFrameStatus::SUCCESS)
        status = extractGUID(BTResultCommon::curveUidOfSpindle(result, spindleNumber),
                             frame.getData() + block + kV47CurveGuid);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    uint16_t cycle = 0;
    frame.readU16(block + kV47CycleNumber, cycle);
    loosening->setUiCycleId(cycle);
    return extractStatusesAndCounters(result, frame, block + kV47ApNumber);
}

const char* BTFrameResultV47::unitName() const
{
    return "BTFrameResultV47.cpp";
}
