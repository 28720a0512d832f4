/*
 * Packs the tool family, tool type and flags into one 32-bit word and unpacks it again. The
 * virtual methods carriedFlags and acceptsPulse decide which flags pass and whether a pulse tool
 * is accepted, so a derived class can widen the format without new packing code. Both directions
 * use the same flag mask.
 */
#include "toolframes/BTFrameToolTypeV32.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kToolTypeFile = "BTFrameToolTypeV32.cpp";
constexpr uint32_t kToolTypeSize = 4;
constexpr uint32_t kToolTypeConstantBits = 0x80400000u;
// Family and type have six bits each.
constexpr uint32_t kToolTypeFieldMax = 63;
}

bool BTFrameToolTypeV32::build(RhpBinary& aBuffer, uint32_t family, uint32_t type, bool sameDirection,
                               bool pulseSupported, bool soundSamplesNotSupported, bool toolDisplayNotSupported,
                               bool /*pulseMaxTorqueAlgo*/)
{
    aBuffer.clear();
    // Larger values would spill into neighbouring bits: family 64 shifted by 16 lands on bit 22,
    // which is a constant bit. A pulse tool is refused, whereas other flags outside the mask are
    // dropped silently below.
    if (family > kToolTypeFieldMax || type > kToolTypeFieldMax || (pulseSupported && !acceptsPulse())) {
        KLOG(Loggable::ERROR, kToolTypeFile, "build", "Parameters values are not correct");
        return false;
    }
    uint32_t flags = (sameDirection ? 0x1u : 0u) | (pulseSupported ? 0x2u : 0u) | (toolDisplayNotSupported ? 0x4u : 0u)
                     | (soundSamplesNotSupported ? 0x8u : 0u);
    // Family 5, type 3 and sameDirection give 0x80400000, 0x50000, 0xC0 and 0x1, together
    // 0x804500C1.
    const uint32_t word = kToolTypeConstantBits | (family << 16) | (type << 6) | (flags & carriedFlags());
    uint8_t record[kToolTypeSize] = {};
    BTFieldCodec(record, kToolTypeSize).writeU32(0, word);
    aBuffer.append(record, kToolTypeSize);
    return true;
}

int32_t BTFrameToolTypeV32::extract(const RhpBinary& aBuffer, uint32_t& family, uint32_t& type, bool& sameDirection,
                                    bool& pulseSupported, bool& soundSamplesNotSupported, bool& toolDisplayNotSupported,
                                    bool& pulseMaxTorqueAlgo)
{
    sameDirection = false;
    pulseSupported = false;
    soundSamplesNotSupported = false;
    toolDisplayNotSupported = false;
    pulseMaxTorqueAlgo = false;
    const uint32_t size = aBuffer.getLength();
    uint32_t word = 0;
    // The length is tested first, so the read is tried on a four-byte buffer only.
    if (size != kToolTypeSize || BTFieldCodec(aBuffer.getData(), size).readU32(0, word) != BTFrameStatus::SUCCESS) {
        family = 0;
        // Type 0 fits the six-bit field, so failure is marked with 0xFFFFFFFF, which no record can
        // yield.
        type = static_cast<uint32_t>(-1);
        KLOG(Loggable::ERROR, kToolTypeFile, "extract",
             "Data size is not the expected one, aBuffer.getSize()=" + std::to_string(size));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    family = (word >> 16) & kToolTypeFieldMax;
    type = (word >> 6) & kToolTypeFieldMax;
    const uint32_t flags = word & carriedFlags();
    sameDirection = (flags & 0x1u) != 0;
    pulseSupported = (flags & 0x2u) != 0;
    toolDisplayNotSupported = (flags & 0x4u) != 0;
    soundSamplesNotSupported = (flags & 0x8u) != 0;
    return BTFrameStatus::SUCCESS;
}
