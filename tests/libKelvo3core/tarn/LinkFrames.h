// The serial link's frames as the tarn tests deliver and expect them: a packet in the frame the link writes, and
// the link's full-duplex control frame.
#pragma once

#include "tarn/LinkFrame.h"

#include <cstdint>
#include <vector>

namespace linkframes {

// The frame that brings the link to full duplex.
const std::vector<uint8_t> fullDuplexFrame{0xFF, 0xFF, 0x00, 0x87, 0xB7, 0xF0, 0xFF, 0xFF, 0xFF};

// The frame of packet as the link encodes it; empty where it does not fit the link's transmit buffer.
inline std::vector<uint8_t> frameOf(const std::vector<uint8_t>& packet)
{
    using TarnStackImplementationPkg::LinkFrame;
    std::vector<uint8_t> out(LinkFrame::transmitBufferSize);
    out.resize(LinkFrame::encode(packet.data(), static_cast<uint16_t>(packet.size()), out.data(),
                                 static_cast<uint16_t>(out.size())));
    return out;
}

} // namespace linkframes
