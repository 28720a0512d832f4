#include "toolframes/BTPartialFrameGUIDV32.h"

#include "serialization/UniqueIdentifier.h"
#include "toolframes/BTFrameStatus.h"

namespace {
const char* const kGuidUnit = "BTPartialFrameGUIDV32";

void writeGuidPart(uint8_t* out, uint32_t value)
{
    out[0] = static_cast<uint8_t>(value >> 24);
    out[1] = static_cast<uint8_t>(value >> 16);
    out[2] = static_cast<uint8_t>(value >> 8);
    out[3] = static_cast<uint8_t>(value);
}

uint32_t readGuidPart(const uint8_t* in)
{
    return (static_cast<uint32_t>(in[0]) << 24) | (static_cast<uint32_t>(in[1]) << 16)
           | (static_cast<uint32_t>(in[2]) << 8) | static_cast<uint32_t>(in[3]);
}
} // namespace

int32_t BTPartialFrameGUIDV32::buildGUID(uint8_t* out, const UniqueIdentifier* identifier) const
{
    if (identifier == nullptr) {
        KLOG(ERROR, kGuidUnit, "buildGUID", "pUniqueIdentifier is NULL");
        return 0;
    }
    return buildGUID(out, *identifier);
}

int32_t BTPartialFrameGUIDV32::buildGUID(uint8_t* out, const OMString& text) const
{
    UniqueIdentifier identifier;
    identifier.setFromHexString(text);
    return buildGUID(out, &identifier);
}

int32_t BTPartialFrameGUIDV32::buildGUID(uint8_t* out, const UniqueIdentifier& identifier) const
{
    writeGuidPart(out, identifier.getPart1());
    writeGuidPart(out + 4, identifier.getPart2());
    writeGuidPart(out + 8, identifier.getPart3());
    writeGuidPart(out + 12, identifier.getPart4());
    return 1;
}

int32_t BTPartialFrameGUIDV32::extractGUID(UniqueIdentifier* identifier, const uint8_t* in) const
{
    if (identifier == nullptr) {
        KLOG(ERROR, kGuidUnit, "extractGUID", "pUniqueIdentifier is NULL");
        return BTFrameStatus::INVALID_CONTENT;
    }
    identifier->setPart1(readGuidPart(in));
    identifier->setPart2(readGuidPart(in + 4));
    identifier->setPart3(readGuidPart(in + 8));
    identifier->setPart4(readGuidPart(in + 12));
    return BTFrameStatus::SUCCESS;
}
