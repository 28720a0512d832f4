// LinkFrame: the link frame of the docking-station serial link: FF FF, the stuffed packet followed by its
// CRC-16/KERMIT (low byte first), FF FF FF. Stuffing writes every run of k bytes 0xFF (1..255) as FF k.
// Frames are found in received bytes by the first FF FF FF and the last FF FF before it. All work areas are
// the caller's fixed buffers; nothing is written beyond the capacities given.
// Thread rule: stateless, thread-safe.
#pragma once

#include <cstdint>

namespace TarnStackImplementationPkg {

class LinkFrame {
public:
    // The receive buffer of a link, the largest decoded body (packet and checksum), the transmit work buffer.
    static constexpr uint16_t receiveBufferSize = 1600;
    static constexpr uint16_t maxDecodedBody = 266;
    static constexpr uint16_t transmitBufferSize = 534;
    // The longest packet whose frame always fits the transmit buffer whatever its bytes.
    static constexpr uint16_t maxPacketLength = 262;

    enum Result {
        frameFound, // a body decoded; its checksums are given
        noEndMarker, // wait for more bytes (or flush a full buffer)
        noStartMarker, // "Corrupt data discarded."
        corruptBody // decodes to more than 266 bytes or fewer than 2
    };

    struct Found {
        Result result = noEndMarker;
        // Bytes up to and including the end marker: dropped with the frame, whatever its result.
        uint16_t consumed = 0;
        // The decoded packet without its checksum, in the caller's area.
        uint16_t packetLength = 0;
        uint16_t receivedCrc = 0;
        uint16_t computedCrc = 0;
    };

    // Stuffs n bytes into out (which holds 2 n) and returns the output length.
    static uint16_t stuff(const uint8_t* in, uint16_t n, uint8_t* out);
    // Unstuffs into out; -1 as soon as the output would exceed capacity.
    static int unstuff(const uint8_t* in, uint16_t n, uint8_t* out, uint16_t capacity);
    // The whole frame of a packet into out; 0 (nothing meaningful written) when it does not fit capacity.
    static uint16_t encode(const uint8_t* packet, uint16_t n, uint8_t* out, uint16_t capacity);
    // The first frame in the count bytes held; body is a work area of maxDecodedBody + 1 bytes.
    static Found findFrame(const uint8_t* held, uint16_t count, uint8_t* body);
    // The frame checksum: Crc16CCITT with initial value 0.
    static uint16_t checksum(const uint8_t* bytes, uint16_t n);
};

} // namespace TarnStackImplementationPkg
