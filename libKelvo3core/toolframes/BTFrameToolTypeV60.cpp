#include "toolframes/BTFrameToolTypeV60.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

namespace {
constexpr const char* kToolTypeV60File = "BTFrameToolTypeV60.cpp";
constexpr uint32_t kRecordSize = 4;
constexpr uint32_t kConstantBits = 0x80400000u;
// Family and type have six bits each.
constexpr uint32_t kFieldMax = 63;
constexpr uint32_t kSameDirection = 0x01u;
constexpr uint32_t kPulseSupported = 0x02u;
constexpr uint32_t kToolDisplayNotSupported = 0x04u;
constexpr uint32_t kSoundSamplesNotSupported = 0x08u;
constexpr uint32_t kPulseWithMaxTorqueAlgo = 0x10u;
}

bool BTFrameToolTypeV60::build(RhpBinary& aBuffer, uint32_t family, uint32_t type, bool sameDirection,
                               bool pulseSupported, bool soundSamplesNotSupported, bool toolDisplayNotSupported,
                               bool pulseWithMaxTorqueAlgo)
{
    aBuffer.clear();
    if (family > kFieldMax || type > kFieldMax) {
        KLOG(Loggable::ERROR, kToolTypeV60File, "build", "Parameters values are not correct");
        return false;
    }
    const uint32_t word = kConstantBits | (family << 16) | (type << 6)
                          | (pulseWithMaxTorqueAlgo ? kPulseWithMaxTorqueAlgo : 0u)
                          | (soundSamplesNotSupported ? kSoundSamplesNotSupported : 0u)
                          | (toolDisplayNotSupported ? kToolDisplayNotSupported : 0u)
                          | (pulseSupported ? kPulseSupported : 0u) | (sameDirection ? kSameDirection : 0u);
    uint8_t record[kRecordSize] = {};
    BTFieldCodec(record, kRecordSize).writeU32(0, word);
    aBuffer.append(record, kRecordSize);
    return true;
}

int32_t BTFrameToolTypeV60::extract(const RhpBinary& aBuffer, uint32_t& family, uint32_t& type, bool& sameDirection,
                                    bool& pulseSupported, bool& soundSamplesNotSupported, bool& toolDisplayNotSupported,
                                    bool& pulseWithMaxTorqueAlgo)
{
    const int32_t status = BTFrameToolTypeV32::extract(aBuffer, family, type, sameDirection, pulseSupported,
                                                       soundSamplesNotSupported, toolDisplayNotSupported,
                                                       pulseWithMaxTorqueAlgo);
    if (status != BTFrameStatus::SUCCESS)
        return status;
    uint32_t word = 0;
    BTFieldCodec(aBuffer.getData(), aBuffer.getLength()).readU32(0, word);
    pulseSupported = (word & kPulseSupported) != 0;
    toolDisplayNotSupported = (word & kToolDisplayNotSupported) != 0;
    soundSamplesNotSupported = (word & kSoundSamplesNotSupported) != 0;
    pulseWithMaxTorqueAlgo = (word & kPulseWithMaxTorqueAlgo) != 0;
    return status;
}
