/*
 * Converts the maximum torque and its low-voltage counterpart to and from a four-byte record,
 * using BTTorqueTenths for the step between torque and 16-bit word. Building converts both torques
 * before it appends anything, so a refused torque leaves the buffer empty. The pulse flag and the
 * continuous torques have no influence on the record.
 */
#include "toolframes/BTFrameToolMaxTorqueV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTorqueTenths.h"

#include <string>

namespace {
constexpr const char* kMaxTorqueV32File = "BTFrameToolMaxTorqueV32.cpp";
constexpr uint32_t kMaxTorqueV32Size = 4;

// Reads one word and turns it back into a torque. The read's result is not looked at, so the
// caller must have checked that offset and the byte after it lie inside the record.
double maxTorqueV32Word(const BTFieldCodec& fields, uint32_t offset)
{
    uint16_t word = 0;
    fields.readU16LE(offset, word);
    return BTTorqueTenths::fromWord(word);
}
}

bool BTFrameToolMaxTorqueV32::build(RhpBinary& aBuffer, bool /*pulseSupported*/, double maxTorque,
                                    double maxTorqueLowVoltage, double /*continuousTorque*/,
                                    double /*continuousTorqueLowVoltage*/)
{
    aBuffer.clear();
    uint16_t words[2] = {};
    if (!BTTorqueTenths::toWord(maxTorque, words[0]) || !BTTorqueTenths::toWord(maxTorqueLowVoltage, words[1])) {
        KLOG(Loggable::ERROR, kMaxTorqueV32File, "build", "Parameters values are not correct");
        return false;
    }
    uint8_t record[kMaxTorqueV32Size] = {};
    BTFieldCodec fields(record, kMaxTorqueV32Size);
    fields.writeU16LE(0, words[0]);
    fields.writeU16LE(2, words[1]);
    aBuffer.append(record, kMaxTorqueV32Size);
    return true;
}

int32_t BTFrameToolMaxTorqueV32::extract(const RhpBinary& aBuffer, bool /*pulseSupported*/, double& maxTorque,
                                         double& maxTorqueLowVoltage, double& continuousTorque,
                                         double& continuousTorqueLowVoltage)
{
    // All outputs are cleared before the length test; the continuous torques are never written
    // again and so come back as 0 on success as well.
    maxTorque = 0.0;
    maxTorqueLowVoltage = 0.0;
    continuousTorque = 0.0;
    continuousTorqueLowVoltage = 0.0;
    const uint32_t size = aBuffer.getLength();
    if (size != kMaxTorqueV32Size) {
        KLOG(Loggable::ERROR, kMaxTorqueV32File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    maxTorque = maxTorqueV32Word(fields, 0);
    maxTorqueLowVoltage = maxTorqueV32Word(fields, 2);
    return BTFrameStatus::SUCCESS;
}
