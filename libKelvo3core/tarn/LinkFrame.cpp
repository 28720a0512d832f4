#include "tarn/LinkFrame.h"

#include "utilities/Crc16CCITT.h"

#include <cstring>

namespace TarnStackImplementationPkg {

uint16_t LinkFrame::checksum(const uint8_t* bytes, uint16_t n)
{
    return Crc16CCITT::compute(0, bytes, n);
}

uint16_t LinkFrame::stuff(const uint8_t* in, uint16_t n, uint8_t* out)
{
    uint16_t o = 0;
    uint16_t i = 0;
    while (i < n) {
        // The bytes up to the next 0xFF go over as they are.
        const void* ff = std::memchr(in + i, 0xFF, n - i);
        const uint16_t plain = ff ? static_cast<uint16_t>(static_cast<const uint8_t*>(ff) - (in + i)) : n - i;
        std::memcpy(out + o, in + i, plain);
        o += plain;
        i += plain;
        if (i == n)
            break;
        uint16_t run = 0;
        while (i + run < n && run < 255 && in[i + run] == 0xFF)
            ++run;
        out[o++] = 0xFF;
        out[o++] = static_cast<uint8_t>(run);
        i += run;
    }
    return o;
}

int LinkFrame::unstuff(const uint8_t* in, uint16_t n, uint8_t* out, uint16_t capacity)
{
    uint16_t o = 0;
    uint16_t i = 0;
    while (i < n) {
        const uint8_t b = in[i++];
        if (b != 0xFF) {
            if (o >= capacity)
                return -1;
            out[o++] = b;
            continue;
        }
        if (i == n)
            break; // a lone 0xFF at the end carries no count: nothing
        const uint8_t count = in[i];
        if (count == 0)
            continue; // the 0 is read next as an ordinary byte
        ++i;
        if (o + count > capacity)
            return -1;
        std::memset(out + o, 0xFF, count);
        o += count;
    }
    return o;
}

uint16_t LinkFrame::encode(const uint8_t* packet, uint16_t n, uint8_t* out, uint16_t capacity)
{
    // Start marker, at most twice the packet and checksum, end marker.
    if (n > maxPacketLength || 2u + 2u * (n + 2u) + 3u > capacity)
        return 0;
    uint8_t body[maxPacketLength + 2];
    std::memcpy(body, packet, n);
    const uint16_t crc = checksum(packet, n);
    body[n] = static_cast<uint8_t>(crc & 0xFF);
    body[n + 1] = static_cast<uint8_t>(crc >> 8);
    out[0] = 0xFF;
    out[1] = 0xFF;
    uint16_t o = static_cast<uint16_t>(2 + stuff(body, static_cast<uint16_t>(n + 2), out + 2));
    out[o++] = 0xFF;
    out[o++] = 0xFF;
    out[o++] = 0xFF;
    return o;
}

LinkFrame::Found LinkFrame::findFrame(const uint8_t* held, uint16_t count, uint8_t* body)
{
    Found found;
    int end = -1;
    for (uint16_t i = 0; i + 2 < count; ++i) {
        if (held[i] == 0xFF && held[i + 1] == 0xFF && held[i + 2] == 0xFF) {
            end = i;
            break;
        }
    }
    if (end < 0)
        return found;
    found.consumed = static_cast<uint16_t>(end + 3);
    int start = -1;
    for (int i = end - 2; i >= 0; --i) {
        if (held[i] == 0xFF && held[i + 1] == 0xFF) {
            start = i;
            break;
        }
    }
    if (start < 0) {
        found.result = noStartMarker;
        return found;
    }
    const uint16_t from = static_cast<uint16_t>(start + 2);
    const int decoded = unstuff(held + from, static_cast<uint16_t>(end - from), body, maxDecodedBody);
    if (decoded < 2) {
        found.result = corruptBody;
        return found;
    }
    found.result = frameFound;
    found.packetLength = static_cast<uint16_t>(decoded - 2);
    found.receivedCrc = static_cast<uint16_t>(body[decoded - 2] | (body[decoded - 1] << 8));
    found.computedCrc = checksum(body, found.packetLength);
    return found;
}

} // namespace TarnStackImplementationPkg
