#include "toolframes/BTFrameCustomizedProtocolInfoV34.h"

#include "base/RhpBinary.h"
#include "serialization/UniqueIdentifier.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kCustomProtocolFile = "BTFrameCustomizedProtocolInfoV34.cpp";
constexpr uint32_t kCustomProtocolValueOffset = 16; // from the area after the length field
constexpr uint32_t kCustomProtocolDataOffset = 18;
}

int32_t BTFrameCustomizedProtocolInfoV34::buildCustomizedProtocolData(uint8_t* area, const UniqueIdentifier& identifier,
                                                                      uint16_t value,
                                                                      const RhpBinary& protocolData) const
{
    const int32_t written = buildGUID(area, &identifier);
    area[kCustomProtocolValueOffset] = static_cast<uint8_t>(value >> 8);
    area[kCustomProtocolValueOffset + 1] = static_cast<uint8_t>(value & 0xFF);
    const uint32_t count = protocolData.getLength();
    for (uint32_t i = 0; i < count; ++i)
        area[kCustomProtocolDataOffset + i] = protocolData.getData()[i];
    return written;
}

bool BTFrameCustomizedProtocolInfoV34::build(RhpBinary& aBuffer, const UniqueIdentifier& identifier, uint16_t value,
                                             const RhpBinary& protocolData)
{
    const uint32_t count = protocolData.getLength();
    if (count > kMaximumData) {
        KLOG(Loggable::ERROR, kCustomProtocolFile, "build",
             "Incorrect data size, uiDataSize=" + std::to_string(count) + " > " + std::to_string(kMaximumData));
        return false;
    }
    const uint32_t padded = count + (count % 2);
    const uint32_t total = kMinimumSize + padded;
    std::vector<uint8_t> record(total, 0);
    BTFieldCodec fields(record.data(), total);
    fields.writeU16(0, static_cast<uint16_t>(total));
    if (buildCustomizedProtocolData(record.data() + 2, identifier, value, protocolData) == 0)
        return false;
    fields.writeU16(total - 2, BTFrameEnvelope::crcOf(record.data(), total - 2));
    aBuffer.append(record.data(), total);
    return true;
}

int32_t BTFrameCustomizedProtocolInfoV34::extract(UniqueIdentifier& identifier, const RhpBinary& aBuffer)
{
    const uint32_t received = aBuffer.getLength();
    const BTFieldCodec fields(aBuffer.getData(), received);
    uint16_t declared = 0;
    if (fields.readU16(0, declared) == BTFrameStatus::SUCCESS && declared == 0)
        return BTFrameStatus::SUCCESS;
    // Also a buffer too short for its length field, or a record beyond the bytes received.
    if (declared < kMinimumSize || declared > kMaximumSize || declared > received) {
        KLOG(Loggable::ERROR, kCustomProtocolFile, "extract",
             "Incorrect data size, uiDataSize=" + std::to_string(declared > 0 ? declared : received));
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    uint16_t stored = 0;
    fields.readU16(declared - 2u, stored);
    const uint16_t computed = BTFrameEnvelope::crcOf(aBuffer.getData(), declared - 2u);
    if (stored != computed) {
        KLOG(Loggable::ERROR, kCustomProtocolFile, "extract",
             "Incorrect CRC, uiCRC=" + std::to_string(stored) + ", uiRecalculatedCRC=" + std::to_string(computed));
        return BTFrameStatus::INCORRECT_CRC;
    }
    return extractGUID(&identifier, aBuffer.getData() + 2);
}
