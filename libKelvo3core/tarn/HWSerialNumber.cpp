#include "tarn/HWSerialNumber.h"

#include "tarn/OctetData.h"

#include <cstdio>

namespace AlpRefHandlerImplementationPkg {

OctetData HWSerialNumber::getSerialNumberText(const uint16_t* words, uint16_t count) const
{
    if (words == nullptr || count < 3) {
        return OctetData("Checksum error");
    }
    const uint32_t low0 = words[0] & 0xFFu;
    const uint16_t sum = static_cast<uint16_t>(low0 + (words[1] & 0xFFu) + (words[1] >> 8));
    if (words[2] != sum) {
        return OctetData("Checksum error");
    }
    char text[16];
    std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(low0 * 65536u + words[1]));
    return OctetData(text);
}

} // namespace AlpRefHandlerImplementationPkg
