#include "toolframes/BTFrameTighteningCounterV40.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kCounterV40File = "BTFrameTighteningCounterV40.cpp";
constexpr uint32_t kCounterV40Size = 8;
}

int32_t BTFrameTighteningCounterV40::extract(const RhpBinary& aBuffer, uint32_t& tightenings, uint32_t& pulses)
{
    tightenings = 0;
    pulses = 0;
    const uint32_t size = aBuffer.getLength();
    if (size != kCounterV40Size) {
        KLOG(Loggable::ERROR, kCounterV40File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    fields.readU32(0, tightenings);
    fields.readU32(4, pulses);
    return BTFrameStatus::SUCCESS;
}
