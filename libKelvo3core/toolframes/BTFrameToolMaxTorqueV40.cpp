/*
 * Converts four torques to and from an eight-byte record whose word order depends on the pulse
 * flag. The record does not contain that flag, so the extracting side must pass the same value
 * that was used for building. Both layouts have the same length, and the size check therefore
 * cannot notice a mismatch.
 */
#include "toolframes/BTFrameToolMaxTorqueV40.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTorqueTenths.h"

#include <string>

namespace {
constexpr const char* kMaxTorqueV40File = "BTFrameToolMaxTorqueV40.cpp";
constexpr uint32_t kMaxTorqueV40Size = 8;
}

bool BTFrameToolMaxTorqueV40::build(RhpBinary& aBuffer, bool pulseSupported, double maxTorque,
                                    double maxTorqueLowVoltage, double continuousTorque,
                                    double continuousTorqueLowVoltage)
{
    aBuffer.clear();
    uint16_t maximum[2] = {};
    uint16_t continuous[2] = {};
    // Every torque is checked, also the continuous ones a tool without pulse mode does not send.
    if (!BTTorqueTenths::toWord(maxTorque, maximum[0]) || !BTTorqueTenths::toWord(maxTorqueLowVoltage, maximum[1])
        || !BTTorqueTenths::toWord(continuousTorque, continuous[0])
        || !BTTorqueTenths::toWord(continuousTorqueLowVoltage, continuous[1])) {
        KLOG(Loggable::ERROR, kMaxTorqueV40File, "build", "Parameters values are not correct");
        return false;
    }
    // The zero fill matters for a tool without pulse mode: its branch writes bytes 0 to 3 only,
    // and bytes 4 to 7 must go out as zero.
    uint8_t record[kMaxTorqueV40Size] = {};
    BTFieldCodec fields(record, kMaxTorqueV40Size);
    // With maximum torques 50.0 and 40.0 and continuous torques 20.0 and 15.0, the words are 200,
    // 150, 500, 400 for a pulse tool and 500, 400, 0, 0 for another.
    if (pulseSupported) {
        fields.writeU16LE(0, continuous[0]);
        fields.writeU16LE(2, continuous[1]);
        fields.writeU16LE(4, maximum[0]);
        fields.writeU16LE(6, maximum[1]);
    } else {
        fields.writeU16LE(0, maximum[0]);
        fields.writeU16LE(2, maximum[1]);
    }
    aBuffer.append(record, kMaxTorqueV40Size);
    return true;
}

int32_t BTFrameToolMaxTorqueV40::extract(const RhpBinary& aBuffer, bool pulseSupported, double& maxTorque,
                                         double& maxTorqueLowVoltage, double& continuousTorque,
                                         double& continuousTorqueLowVoltage)
{
    maxTorque = 0.0;
    maxTorqueLowVoltage = 0.0;
    continuousTorque = 0.0;
    continuousTorqueLowVoltage = 0.0;
    const uint32_t size = aBuffer.getLength();
    if (size != kMaxTorqueV40Size) {
        KLOG(Loggable::ERROR, kMaxTorqueV40File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint16_t words[4] = {};
    for (uint32_t i = 0; i < 4; ++i)
        fields.readU16LE(2 * i, words[i]);
    // Mirrors the branches in build. Words 200, 150, 500, 400 read with the flag false would give
    // a maximum torque of 20.0 instead of 50.0.
    if (pulseSupported) {
        continuousTorque = BTTorqueTenths::fromWord(words[0]);
        continuousTorqueLowVoltage = BTTorqueTenths::fromWord(words[1]);
        maxTorque = BTTorqueTenths::fromWord(words[2]);
        maxTorqueLowVoltage = BTTorqueTenths::fromWord(words[3]);
    } else {
        // The last two words are ignored here, even when they are not zero, and the continuous
        // torques stay 0.
        maxTorque = BTTorqueTenths::fromWord(words[0]);
        maxTorqueLowVoltage = BTTorqueTenths::fromWord(words[1]);
    }
    return BTFrameStatus::SUCCESS;
}
