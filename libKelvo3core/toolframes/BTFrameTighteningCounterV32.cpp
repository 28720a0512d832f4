#include "toolframes/BTFrameTighteningCounterV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kCounterV32File = "BTFrameTighteningCounterV32.cpp";
constexpr uint32_t kCounterV32Size = 4;
}

int32_t BTFrameTighteningCounterV32::extract(const RhpBinary& aBuffer, uint32_t& tightenings, uint32_t& pulses)
{
    tightenings = 0;
    pulses = 0;
    const uint32_t size = aBuffer.getLength();
    if (size != kCounterV32Size) {
        KLOG(Loggable::ERROR, kCounterV32File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    BTFieldCodec(aBuffer.getData(), size).readU32(0, tightenings);
    return BTFrameStatus::SUCCESS;
}
