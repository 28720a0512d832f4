/*
 * Converts four accelerations to and from an eight-byte record of 16-bit words. Building and
 * extracting both walk an array in the order normal, low voltage, pulse, pulse low voltage, and
 * that shared order is what defines the layout. Neither keeps state between calls.
 */
#include "toolframes/BTFrameToolMaxAccelerationV40.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kMaxAccelerationV40File = "BTFrameToolMaxAccelerationV40.cpp";
constexpr uint32_t kMaxAccelerationV40Size = 8;
}

bool BTFrameToolMaxAccelerationV40::build(RhpBinary& aBuffer, uint32_t acceleration, uint32_t accelerationLowVoltage,
                                          uint32_t pulseAcceleration, uint32_t pulseAccelerationLowVoltage)
{
    aBuffer.clear();
    // The index here fixes the position in the record, so this order must match outputs in
    // extract; changing one alone would swap values without an error.
    const uint32_t values[4] = {acceleration, accelerationLowVoltage, pulseAcceleration, pulseAccelerationLowVoltage};
    // One value above 65535 refuses the whole record, the pulse values included, before anything
    // is appended.
    for (uint32_t value : values) {
        if (value > 0xFFFFu) {
            KLOG(Loggable::ERROR, kMaxAccelerationV40File, "build", "Parameters values are not correct");
            return false;
        }
    }
    uint8_t record[kMaxAccelerationV40Size] = {};
    BTFieldCodec fields(record, kMaxAccelerationV40Size);
    // Each word takes two bytes, so index 2, the pulse acceleration, starts at byte 4.
    for (uint32_t i = 0; i < 4; ++i)
        fields.writeU16LE(2 * i, static_cast<uint16_t>(values[i]));
    aBuffer.append(record, kMaxAccelerationV40Size);
    return true;
}

int32_t BTFrameToolMaxAccelerationV40::extract(const RhpBinary& aBuffer, uint32_t& acceleration,
                                               uint32_t& accelerationLowVoltage, uint32_t& pulseAcceleration,
                                               uint32_t& pulseAccelerationLowVoltage)
{
    // Pointers to the caller's variables let one loop clear them and another fill them, in the
    // order build writes.
    uint32_t* outputs[4] = {&acceleration, &accelerationLowVoltage, &pulseAcceleration, &pulseAccelerationLowVoltage};
    for (uint32_t* output : outputs)
        *output = 0;
    const uint32_t size = aBuffer.getLength();
    if (size != kMaxAccelerationV40Size) {
        KLOG(Loggable::ERROR, kMaxAccelerationV40File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    for (uint32_t i = 0; i < 4; ++i) {
        uint16_t word = 0;
        fields.readU16LE(2 * i, word);
        *outputs[i] = word;
    }
    return BTFrameStatus::SUCCESS;
}
