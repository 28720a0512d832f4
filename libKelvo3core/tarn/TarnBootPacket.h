// TarnBootPacket: accessors of a boot-loader reply over a TarnLlpPacket (type 0x2D). A reply comes in the
// standard layout (command echo, command, error id, wait time at bytes 3, 4, 5, 6..7) or the short one (bytes
// 1, 2, 3, 4..5); the link layer tells which. Byte 2 = 0x80 marks a sync reply in either layout, with its
// options word at bytes 4..5. Multi-byte fields are little-endian. Requests are written byte by byte by
// their sender.
// Thread rule: stateless functions over a packet of one holder.
#pragma once

#include "tarn/TarnLlpPacket.h"

#include <cstdint>

namespace TarnStackImplementationPkg {

class TarnBootPacket : public TarnLlpPacket {
public:
    static constexpr uint8_t syncReplyMarker = 0x80;

    static uint8_t commandEcho(const TarnLlpPacket& packet, bool shortLayout);
    static uint8_t command(const TarnLlpPacket& packet, bool shortLayout);
    static uint8_t errorId(const TarnLlpPacket& packet, bool shortLayout);
    static uint16_t waitTime(const TarnLlpPacket& packet, bool shortLayout);
    static bool isSyncReply(const TarnLlpPacket& packet);
    static uint16_t syncOptions(const TarnLlpPacket& packet);
};

} // namespace TarnStackImplementationPkg
