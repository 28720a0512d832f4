// TarnLcpPacket: the link control packet [0x00, command] over a TarnLlpPacket; its commands are the link
// layer's (0x87 full duplex, 0x78 keep-alive, 0x2D and 0x66 end of the device's transmission).
// Thread rule: stateless functions over a packet of one holder.
#pragma once

#include "tarn/TarnLlpPacket.h"

#include <cstdint>

namespace TarnStackImplementationPkg {

class TarnLcpPacket : public TarnLlpPacket {
public:
    static constexpr uint8_t cmdFullDuplex = 0x87;
    static constexpr uint8_t cmdKeepAlive = 0x78;
    static constexpr uint8_t cmdSlaveEndBoot = 0x2D;
    static constexpr uint8_t cmdSlaveEnd = 0x66;

    // Length 2: [0x00, command].
    static void buildLcp(TarnLlpPacket& packet, uint8_t command);
    static uint8_t command(const TarnLlpPacket& packet);
};

} // namespace TarnStackImplementationPkg
