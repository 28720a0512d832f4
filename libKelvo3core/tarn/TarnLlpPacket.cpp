#include "tarn/TarnLlpPacket.h"

#include <cstring>

namespace TarnStackImplementationPkg {

TarnLlpPacket::TarnLlpPacket()
{
    reset();
}

TarnLlpPacket::~TarnLlpPacket() = default;

uint8_t TarnLlpPacket::getType() const
{
    return itsBuffer[0];
}

bool TarnLlpPacket::setBytes(const uint8_t* bytes, uint16_t n)
{
    if (n > capacity || (n > 0 && !bytes))
        return false;
    itsLength = n;
    if (n > 0)
        std::memcpy(itsBuffer, bytes, n);
    return true;
}

void TarnLlpPacket::setLength(uint16_t length)
{
    itsLength = length > capacity ? capacity : length;
}

uint16_t TarnLlpPacket::copyBytesTo(uint8_t* destination) const
{
    if (!destination)
        return 0;
    std::memcpy(destination, itsBuffer, itsLength);
    return itsLength;
}

void TarnLlpPacket::reset()
{
    std::memset(itsBuffer, 0, sizeof itsBuffer);
    itsLength = 1;
}

} // namespace TarnStackImplementationPkg
