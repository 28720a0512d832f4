/*
 * Checks the record's length, then widens its first four bytes, one by one, into the caller's four
 * outputs; nothing is kept between calls.
 */
#include "toolframes/BTFrameBatteryInfoV49.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kBatteryInfoFile = "BTFrameBatteryInfoV49.cpp";
constexpr uint32_t kBatteryInfoSize = 6;
}

int32_t BTFrameBatteryInfoV49::extract(const RhpBinary& aBuffer, uint32_t& batteryType, uint32_t& batteryVersion,
                                       uint32_t& value3, uint32_t& value4)
{
    const uint32_t size = aBuffer.getLength();
    // A longer record is refused as well as a shorter one, so the four bytes read below lie inside
    // the data.
    if (size != kBatteryInfoSize) {
        batteryType = 0;
        batteryVersion = 0;
        KLOG(Loggable::ERROR, kBatteryInfoFile, "extract",
             "Data size (" + std::to_string(size) + ") is not the expected one (" + std::to_string(kBatteryInfoSize)
                 + ")");
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint8_t bytes[4] = {};
    // Copied into zeroed local bytes first, so the outputs are assigned from plain unsigned bytes,
    // 0 to 255.
    fields.readBytes(0, 4, bytes);
    batteryType = bytes[0];
    batteryVersion = bytes[1];
    value3 = bytes[2];
    value4 = bytes[3];
    return BTFrameStatus::SUCCESS;
}
