// libFuzzer target: the first 30 bytes are a request frame's header, the rest its payload, decoded through the
// request frame table; a payload that decodes is encoded again. Every crash, leak or read outside the input is
// a finding.
#include "FuzzInput.h"
#include "protocol/RequestForKelvo3.h"
#include "serialization/factory/SerializerFactory.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size) || size < 30)
        return 0;
    static SerializerFactory factory;
    RequestForKelvo3 frame;
    if (frame.decodeHeader(reinterpret_cast<const char*>(data), 30) != 0)
        return 0;
    // The payload as the client holds it: its bytes followed by a zero byte.
    std::vector<char> payload(data + 30, data + size);
    const int32_t length = static_cast<int32_t>(payload.size());
    frame.getFrameHeader().setPayloadLength(length);
    payload.push_back('\0');
    if (frame.decodeData(payload.data(), length) == 0 && frame.getPayload() != nullptr)
        frame.encodeBinary();
    return 0;
}
