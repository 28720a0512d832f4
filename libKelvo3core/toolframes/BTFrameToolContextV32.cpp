#include "toolframes/BTFrameToolContextV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/ToolContextBT.h"

#include <string>

namespace {
constexpr const char* kToolContextFile = "BTFrameToolContextV32.cpp";
constexpr uint32_t kToolContextSize = 6;
// The high value is in byte 2, the low value in byte 3.
constexpr uint32_t kToolContextHighOffset = 2;
constexpr uint32_t kToolContextLowOffset = 3;
}

bool BTFrameToolContextV32::build(RhpBinary& aBuffer, const ToolContextBT& context)
{
    uint8_t record[kToolContextSize] = {};
    record[kToolContextHighOffset] = static_cast<uint8_t>(context.getUiContextHighByte() & 0xFFu);
    record[kToolContextLowOffset] = static_cast<uint8_t>(context.getUiContextLowByte() & 0xFFu);
    aBuffer.append(record, kToolContextSize);
    return true;
}

int32_t BTFrameToolContextV32::extract(ToolContextBT& context, const RhpBinary& aBuffer)
{
    const uint32_t size = aBuffer.getLength();
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint8_t high = 0;
    uint8_t low = 0;
    // A record shorter than 4 bytes does not hold the two values: refused like a longer one.
    if (size > kToolContextSize || fields.readU8(kToolContextHighOffset, high) != BTFrameStatus::SUCCESS
        || fields.readU8(kToolContextLowOffset, low) != BTFrameStatus::SUCCESS) {
        KLOG(Loggable::ERROR, kToolContextFile, "extract",
             "Incorrect data size, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    context.setUiContextHighByte(high);
    context.setUiContextLowByte(low);
    return BTFrameStatus::SUCCESS;
}
