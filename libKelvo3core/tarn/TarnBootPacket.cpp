#include "tarn/TarnBootPacket.h"

namespace TarnStackImplementationPkg {

uint8_t TarnBootPacket::commandEcho(const TarnLlpPacket& packet, bool shortLayout)
{
    return packet.getBytes()[shortLayout ? 1 : 3];
}

uint8_t TarnBootPacket::command(const TarnLlpPacket& packet, bool shortLayout)
{
    return packet.getBytes()[shortLayout ? 2 : 4];
}

uint8_t TarnBootPacket::errorId(const TarnLlpPacket& packet, bool shortLayout)
{
    return packet.getBytes()[shortLayout ? 3 : 5];
}

uint16_t TarnBootPacket::waitTime(const TarnLlpPacket& packet, bool shortLayout)
{
    const uint8_t* b = packet.getBytes() + (shortLayout ? 4 : 6);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

bool TarnBootPacket::isSyncReply(const TarnLlpPacket& packet)
{
    return packet.getBytes()[2] == syncReplyMarker;
}

uint16_t TarnBootPacket::syncOptions(const TarnLlpPacket& packet)
{
    const uint8_t* b = packet.getBytes();
    return static_cast<uint16_t>(b[4] | (b[5] << 8));
}

} // namespace TarnStackImplementationPkg
