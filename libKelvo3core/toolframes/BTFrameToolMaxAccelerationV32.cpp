/*
 * Converts the two maximum accelerations to and from a four-byte record of two 16-bit words.
 * Building empties the buffer, checks the range and appends the record in one piece, so a refused
 * call leaves the buffer empty. Extracting accepts that exact length and reads the same offsets
 * back.
 */
#include "toolframes/BTFrameToolMaxAccelerationV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kMaxAccelerationV32File = "BTFrameToolMaxAccelerationV32.cpp";
constexpr uint32_t kMaxAccelerationV32Size = 4;
}

bool BTFrameToolMaxAccelerationV32::build(RhpBinary& aBuffer, uint32_t acceleration, uint32_t accelerationLowVoltage,
                                          uint32_t /*pulseAcceleration*/, uint32_t /*pulseAccelerationLowVoltage*/)
{
    aBuffer.clear();
    // The range test must precede the casts: 65536 would otherwise be cut to 0 and sent as a valid
    // value. The pulse values are not checked, since this record ignores them.
    if (acceleration > 0xFFFFu || accelerationLowVoltage > 0xFFFFu) {
        KLOG(Loggable::ERROR, kMaxAccelerationV32File, "build", "Parameters values are not correct");
        return false;
    }
    uint8_t record[kMaxAccelerationV32Size] = {};
    BTFieldCodec fields(record, kMaxAccelerationV32Size);
    fields.writeU16LE(0, static_cast<uint16_t>(acceleration));
    fields.writeU16LE(2, static_cast<uint16_t>(accelerationLowVoltage));
    aBuffer.append(record, kMaxAccelerationV32Size);
    return true;
}

int32_t BTFrameToolMaxAccelerationV32::extract(const RhpBinary& aBuffer, uint32_t& acceleration,
                                               uint32_t& accelerationLowVoltage, uint32_t& pulseAcceleration,
                                               uint32_t& pulseAccelerationLowVoltage)
{
    // Clearing all four outputs first means a wrong length leaves no stale values, and the pulse
    // outputs keep this 0 on success too.
    acceleration = 0;
    accelerationLowVoltage = 0;
    pulseAcceleration = 0;
    pulseAccelerationLowVoltage = 0;
    const uint32_t size = aBuffer.getLength();
    if (size != kMaxAccelerationV32Size) {
        KLOG(Loggable::ERROR, kMaxAccelerationV32File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint16_t words[2] = {};
    fields.readU16LE(0, words[0]);
    fields.readU16LE(2, words[1]);
    acceleration = words[0];
    accelerationLowVoltage = words[1];
    return BTFrameStatus::SUCCESS;
}
