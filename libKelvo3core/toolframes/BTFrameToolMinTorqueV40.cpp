/*
 * Converts the minimum torque and its low-voltage counterpart to and from a four-byte record of
 * two words in tenths. Building replaces the buffer's content, while extracting accepts only that
 * exact length. BTTorqueTenths does the conversion in both directions.
 */
#include "toolframes/BTFrameToolMinTorqueV40.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"
#include "toolframes/BTTorqueTenths.h"

#include <string>

namespace {
constexpr const char* kMinTorqueV40File = "BTFrameToolMinTorqueV40.cpp";
constexpr uint32_t kMinTorqueV40Size = 4;
}

bool BTFrameToolMinTorqueV40::build(RhpBinary& aBuffer, double minTorque, double minTorqueLowVoltage)
{
    aBuffer.clear();
    uint16_t words[2] = {};
    // Both conversions must succeed before the record is made, so a half-filled record is never
    // appended. A minimum torque of 2.5 is stored as 25.
    if (!BTTorqueTenths::toWord(minTorque, words[0]) || !BTTorqueTenths::toWord(minTorqueLowVoltage, words[1])) {
        KLOG(Loggable::ERROR, kMinTorqueV40File, "build", "Parameters values are not correct");
        return false;
    }
    uint8_t record[kMinTorqueV40Size] = {};
    BTFieldCodec fields(record, kMinTorqueV40Size);
    fields.writeU16LE(0, words[0]);
    fields.writeU16LE(2, words[1]);
    aBuffer.append(record, kMinTorqueV40Size);
    return true;
}

int32_t BTFrameToolMinTorqueV40::extract(const RhpBinary& aBuffer, double& minTorque, double& minTorqueLowVoltage)
{
    // Cleared before the length test, so a caller that ignores the status sees 0 and not its
    // earlier values.
    minTorque = 0.0;
    minTorqueLowVoltage = 0.0;
    const uint32_t size = aBuffer.getLength();
    if (size != kMinTorqueV40Size) {
        KLOG(Loggable::ERROR, kMinTorqueV40File, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec fields(aBuffer.getData(), size);
    uint16_t words[2] = {};
    fields.readU16LE(0, words[0]);
    fields.readU16LE(2, words[1]);
    minTorque = BTTorqueTenths::fromWord(words[0]);
    minTorqueLowVoltage = BTTorqueTenths::fromWord(words[1]);
    return BTFrameStatus::SUCCESS;
}
