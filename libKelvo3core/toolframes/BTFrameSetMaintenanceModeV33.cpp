#include "toolframes/BTFrameSetMaintenanceModeV33.h"

#include "base/ByteOrder.h"

namespace {
constexpr uint32_t kLastService = 11;
}

bool BTFrameSetMaintenanceModeV33::build(RhpBinary& aBuffer, bool enter, const OMList<uint32_t>& items)
{
    uint32_t flags = 0;
    if (enter) {
        flags = 0x40000000u;
        for (const uint32_t service : items) {
            if (service <= kLastService)
                flags |= 1u << (28 - 2 * service);
        }
    }
    const uint8_t head[2] = {0x01, 0x00};
    aBuffer.append(head, 2);
    appendUInt32BE(aBuffer, flags);
    return true;
}
