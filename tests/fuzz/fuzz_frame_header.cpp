// libFuzzer target: feeds arbitrary bytes to the controller frame header's decoding, and writes back every
// header it accepts. Every crash, read outside the input or accepted length the header cannot carry is a
// finding.
#include "FuzzInput.h"
#include "protocol/Kelvo3FrameHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzInput::accepted(size))
        return 0;
    Kelvo3FrameHeader header;
    if (header.decode(reinterpret_cast<const char*>(data), static_cast<int32_t>(size)) == 0) {
        const int32_t length = header.getPayloadLength();
        if (length < 0 || length > Kelvo3FrameHeader::maxPayloadLength(header.getProtocolVersion()))
            std::abort();
        if (header.encode(length).length() != 30u)
            std::abort();
    }
    return 0;
}
