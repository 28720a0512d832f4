// TarnGicPacket: builders and accessors of the GIC packet, the data exchange with a running device, over a
// TarnLlpPacket. Layout: [0x33, destination, source, message id << 4 | counter, flags << 4 | more follows << 3
// | size class, payload length, payload padded with zeros to the class's capacity]. Payload words travel
// little-endian; the builders take and the accessors give host-order words. A request's payload starts with
// its task and key bytes. The size class is the smallest of 4, 8, 16, 32, 64, 128, 254 payload bytes that
// holds the payload; the packet is 6 + that capacity long.
// Thread rule: stateless functions over a packet of one holder.
#pragma once

#include "tarn/TarnLlpPacket.h"

#include <cstdint>

namespace TarnStackImplementationPkg {

class TarnGicPacket : public TarnLlpPacket {
public:
    static constexpr uint16_t headerLength = 6;
    static constexpr uint16_t maxPayload = 254;
    // Flag nibble of a packet a device sends on its own (a subscription notification), and of the
    // acknowledgement returned for it.
    static constexpr uint8_t flagUnsolicited = 0x1;
    static constexpr uint8_t flagAcknowledge = 0x3;

    // The class whose capacity holds the payload length (0..254), and that capacity; -1 and 0 above 254.
    static int sizeClass(uint16_t payloadLength);
    static uint16_t classCapacity(int sizeClass);
    // (c mod 15) + 1: 15 is followed by 1.
    static uint8_t nextCounter(uint8_t counter);

    // Payload of words data words; return the payload offset 6, or 0 (packet unchanged) when the payload
    // exceeds 254 bytes.
    static uint16_t buildData(TarnLlpPacket& packet, uint8_t destination, uint8_t source, uint8_t messageId,
                              uint8_t counter, uint8_t flagNibble, bool moreFollows, uint16_t words,
                              const uint16_t* data);
    // Payload of task, key and words data words.
    static uint16_t buildRequest(TarnLlpPacket& packet, uint8_t destination, uint8_t source, uint8_t messageId,
                                 uint8_t counter, uint8_t flagNibble, bool moreFollows, uint16_t words, uint8_t task,
                                 uint8_t key, const uint16_t* data);

    static uint8_t destination(const TarnLlpPacket& packet);
    static uint8_t source(const TarnLlpPacket& packet);
    static uint8_t messageId(const TarnLlpPacket& packet);
    static uint8_t counter(const TarnLlpPacket& packet);
    static bool moreFollows(const TarnLlpPacket& packet);
    static bool isUnsolicited(const TarnLlpPacket& packet);
    static uint8_t payloadLength(const TarnLlpPacket& packet);
    // Byte 5 / 2.
    static uint16_t payloadWords(const TarnLlpPacket& packet);
    // The word at offset 6.
    static uint16_t firstPayloadWord(const TarnLlpPacket& packet);
    // n words from offset 6 into destination; copies only the words both the payload and the received
    // packet hold and returns their number.
    static uint16_t copyPayload(const TarnLlpPacket& packet, uint16_t* destination, uint16_t n);
};

} // namespace TarnStackImplementationPkg
