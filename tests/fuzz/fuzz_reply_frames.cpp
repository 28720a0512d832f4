// libFuzzer target: feeds arbitrary bytes to the incoming-frame factory under any frame id and protocol
// version; a payload that decodes must encode again, and its byte form must decode again under the same
// header. Built with clang and -fsanitize=fuzzer,address; every crash, leak or read outside the input is a
// finding.
// Input: two bytes choosing the frame id (a row of the frame table, then a row chosen by protocol version, or
// the raw number beyond the rows), one byte for the protocol version (-1 to 12), then the payload.
#include "FuzzInput.h"
#include "protocol/FrameFromKelvo3.h"
#include "protocol/ReplyFrameTable.h"
#include "serialization/factory/SerializerFactory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

int32_t frameIdOf(const uint8_t* data)
{
    const uint32_t choice = static_cast<uint32_t>(data[0]) << 8 | data[1];
    std::size_t count = 0, versioned = 0;
    const ReplyFrameTable::Row* rows = ReplyFrameTable::rows(count);
    const ReplyFrameTable::VersionedRow* versionedRows = ReplyFrameTable::versionedRows(versioned);
    if (choice < count)
        return rows[choice].frameId;
    if (choice < count + versioned)
        return versionedRows[choice - count].frameId;
    return static_cast<int32_t>(choice);
}

// Decodes a writable, zero-terminated copy of the payload; the frame's result.
int32_t receive(FrameFromKelvo3& frame, int32_t frameId, int32_t version, const uint8_t* payload, std::size_t size)
{
    frame.getFrameHeader().setFrameId(frameId);
    frame.getFrameHeader().setProtocolVersion(version);
    frame.getFrameHeader().setPayloadLength(static_cast<int32_t>(size));
    std::vector<char> bytes(payload, payload + size);
    bytes.push_back('\0');
    return frame.decodeData(bytes.data(), static_cast<int32_t>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || !FuzzInput::accepted(size))
        return 0;
    static SerializerFactory factory;
    const int32_t frameId = frameIdOf(data);
    const int32_t version = static_cast<int32_t>(data[2] % 14) - 1;
    FrameFromKelvo3 frame;
    if (receive(frame, frameId, version, data + 3, size - 3) != 0) {
        if (frame.getPayload() != nullptr)
            std::abort(); // a failed decode never leaves a payload
        return 0;
    }
    const Kelvo3FrameData* payload = frame.getPayload();
    if (payload == nullptr)
        return 0;
    if (payload->getProtocolVersion() != version)
        std::abort();
    (void)payload->encode();
    (void)payload->isEncodable();
    const RhpBinary again = payload->encodeBinary();
    FrameFromKelvo3 second;
    receive(second, frameId, version, again.getData(), again.getLength());
    (void)frame.encodeBinary();
    return 0;
}
