#include "toolframes/BTFrameIdentifierV35.h"

#include "base/RhpBinary.h"
#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTFrameEnvelope.h"
#include "toolframes/BTFrameStatus.h"

#include <string>

namespace {
constexpr const char* kIdentifierFile = "BTFrameIdentifierV35.cpp";
constexpr uint32_t kIdentifierTextOffset = 4;
// The length field, the status and length bytes and the CRC.
constexpr uint32_t kIdentifierOverhead = 6;
}

int32_t BTFrameIdentifierV35::extract(OMString& text, const RhpBinary& aBuffer)
{
    const uint32_t received = aBuffer.getLength();
    const BTFieldCodec fields(aBuffer.getData(), received);
    uint16_t declared = 0;
    fields.readU16(0, declared);
    if (declared < kMinimumSize) {
        KLOG(Loggable::ERROR, kIdentifierFile, "extract",
             "Incorrect data size (Size=" + std::to_string(declared) + "< Min)");
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    if (declared > kMaximumSize) {
        KLOG(Loggable::ERROR, kIdentifierFile, "extract",
             "Incorrect data size (Size=" + std::to_string(declared) + " > Max=" + std::to_string(kMaximumSize) + ")");
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    // The record must lie within the bytes received.
    if (declared > received) {
        KLOG(Loggable::ERROR, kIdentifierFile, "extract",
             "Incorrect data size (Size=" + std::to_string(declared) + " > Received=" + std::to_string(received) + ")");
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    }
    const BTFieldCodec record = fields.view(0, declared);
    uint16_t stored = 0;
    record.readU16(declared - 2u, stored);
    const uint16_t computed = BTFrameEnvelope::crcOf(record.getData(), declared - 2u);
    if (stored != computed) {
        KLOG(Loggable::ERROR, kIdentifierFile, "extract",
             "Incorrect CRC (recv=" + std::to_string(stored) + " calc=" + std::to_string(computed) + ")");
        return BTFrameStatus::INCORRECT_CRC;
    }
    uint8_t scanStatus = 0;
    uint8_t length = 0;
    record.readU8(2, scanStatus);
    record.readU8(3, length);
    if (scanStatus != 1) {
        KLOG(Loggable::ERROR, kIdentifierFile, "extract", "Incorrect scan status (" + std::to_string(scanStatus) + ")");
        return BTFrameStatus::INVALID_CONTENT;
    }
    const uint32_t field = declared - kIdentifierOverhead;
    std::string characters;
    characters.reserve(field);
    for (uint32_t i = 0; i < field; ++i) {
        // The bytes of each complete pair are exchanged; an odd last byte stays in place.
        const uint32_t from = (i % 2 == 0) ? (i + 1 < field ? i + 1 : i) : i - 1;
        uint8_t byte = 0;
        record.readU8(kIdentifierTextOffset + from, byte);
        characters.push_back(static_cast<char>(byte));
    }
    // Cut at k, at the first zero byte and at the end of the field, whichever comes first.
    if (length < characters.size())
        characters.resize(length);
    const std::size_t zero = characters.find('\0');
    if (zero != std::string::npos)
        characters.resize(zero);
    text = OMString(characters.c_str());
    return BTFrameStatus::SUCCESS;
}
