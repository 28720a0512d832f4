#include "tarn/TarnGicPacket.h"

namespace TarnStackImplementationPkg {

namespace {

const uint16_t classCapacities[] = {4, 8, 16, 32, 64, 128, 254};

void putWords(uint8_t* out, uint16_t words, const uint16_t* data)
{
    for (uint16_t i = 0; i < words; ++i) {
        out[2 * i] = static_cast<uint8_t>(data[i] & 0xFF);
        out[2 * i + 1] = static_cast<uint8_t>(data[i] >> 8);
    }
}

// The header and the zero padding up to the class's capacity; the payload offset, or 0 when it cannot fit.
uint16_t putHeader(TarnLlpPacket& packet, uint8_t destination, uint8_t source, uint8_t messageId, uint8_t counter,
                   uint8_t flagNibble, bool moreFollows, uint32_t payloadLength)
{
    if (payloadLength > TarnGicPacket::maxPayload)
        return 0;
    const int sizeClass = TarnGicPacket::sizeClass(static_cast<uint16_t>(payloadLength));
    const uint16_t capacity = TarnGicPacket::classCapacity(sizeClass);
    uint8_t* b = packet.getBuffer();
    b[0] = TarnLlpPacket::typeGic;
    b[1] = destination;
    b[2] = source;
    b[3] = static_cast<uint8_t>((messageId << 4) | (counter & 0x0F));
    b[4] = static_cast<uint8_t>((flagNibble << 4) | (moreFollows ? 0x08 : 0) | (sizeClass & 0x07));
    b[5] = static_cast<uint8_t>(payloadLength);
    for (uint16_t i = static_cast<uint16_t>(payloadLength); i < capacity; ++i)
        b[TarnGicPacket::headerLength + i] = 0;
    packet.setLength(static_cast<uint16_t>(TarnGicPacket::headerLength + capacity));
    return TarnGicPacket::headerLength;
}

} // namespace

int TarnGicPacket::sizeClass(uint16_t payloadLength)
{
    for (int c = 0; c < 7; ++c) {
        if (payloadLength <= classCapacities[c])
            return c;
    }
    return -1;
}

uint16_t TarnGicPacket::classCapacity(int sizeClass)
{
    return sizeClass >= 0 && sizeClass < 7 ? classCapacities[sizeClass] : 0;
}

uint8_t TarnGicPacket::nextCounter(uint8_t counter)
{
    return static_cast<uint8_t>((counter % 15) + 1);
}

uint16_t TarnGicPacket::buildData(TarnLlpPacket& packet, uint8_t destination, uint8_t source, uint8_t messageId,
                                  uint8_t counter, uint8_t flagNibble, bool moreFollows, uint16_t words,
                                  const uint16_t* data)
{
    if (words > 0 && !data)
        return 0;
    const uint16_t offset = putHeader(packet, destination, source, messageId, counter, flagNibble, moreFollows,
                                      2u * words);
    if (offset)
        putWords(packet.getBuffer() + offset, words, data);
    return offset;
}

uint16_t TarnGicPacket::buildRequest(TarnLlpPacket& packet, uint8_t destination, uint8_t source, uint8_t messageId,
                                     uint8_t counter, uint8_t flagNibble, bool moreFollows, uint16_t words,
                                     uint8_t task, uint8_t key, const uint16_t* data)
{
    if (words > 0 && !data)
        return 0;
    const uint16_t offset = putHeader(packet, destination, source, messageId, counter, flagNibble, moreFollows,
                                      2u * words + 2u);
    if (offset) {
        uint8_t* b = packet.getBuffer() + offset;
        b[0] = task;
        b[1] = key;
        putWords(b + 2, words, data);
    }
    return offset;
}

uint8_t TarnGicPacket::destination(const TarnLlpPacket& packet)
{
    return packet.getBytes()[1];
}

uint8_t TarnGicPacket::source(const TarnLlpPacket& packet)
{
    return packet.getBytes()[2];
}

uint8_t TarnGicPacket::messageId(const TarnLlpPacket& packet)
{
    return packet.getBytes()[3] >> 4;
}

uint8_t TarnGicPacket::counter(const TarnLlpPacket& packet)
{
    return packet.getBytes()[3] & 0x0F;
}

bool TarnGicPacket::moreFollows(const TarnLlpPacket& packet)
{
    return (packet.getBytes()[4] & 0x08) != 0;
}

bool TarnGicPacket::isUnsolicited(const TarnLlpPacket& packet)
{
    return (packet.getBytes()[4] & 0x10) != 0;
}

uint8_t TarnGicPacket::payloadLength(const TarnLlpPacket& packet)
{
    return packet.getBytes()[5];
}

uint16_t TarnGicPacket::payloadWords(const TarnLlpPacket& packet)
{
    return packet.getBytes()[5] >> 1;
}

uint16_t TarnGicPacket::firstPayloadWord(const TarnLlpPacket& packet)
{
    const uint8_t* b = packet.getBytes();
    return static_cast<uint16_t>(b[headerLength] | (b[headerLength + 1] << 8));
}

uint16_t TarnGicPacket::copyPayload(const TarnLlpPacket& packet, uint16_t* destination, uint16_t n)
{
    if (!destination)
        return 0;
    // Never beyond the payload the header announces, nor beyond the bytes the packet holds.
    uint16_t available = payloadWords(packet);
    const uint16_t held = packet.getLength() > headerLength ? (packet.getLength() - headerLength) / 2 : 0;
    if (held < available)
        available = held;
    if (n > available)
        n = available;
    const uint8_t* b = packet.getBytes() + headerLength;
    for (uint16_t i = 0; i < n; ++i)
        destination[i] = static_cast<uint16_t>(b[2 * i] | (b[2 * i + 1] << 8));
    return n;
}

} // namespace TarnStackImplementationPkg
