#include "tarn/TarnLcpPacket.h"

namespace TarnStackImplementationPkg {

void TarnLcpPacket::buildLcp(TarnLlpPacket& packet, uint8_t command)
{
    const uint8_t bytes[2] = {TarnLlpPacket::typeLcp, command};
    packet.setBytes(bytes, 2);
}

uint8_t TarnLcpPacket::command(const TarnLlpPacket& packet)
{
    return packet.getBytes()[1];
}

} // namespace TarnStackImplementationPkg
