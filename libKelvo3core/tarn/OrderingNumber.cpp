#include "tarn/OrderingNumber.h"

#include "tarn/OctetData.h"

#include <string>

namespace AlpRefHandlerImplementationPkg {

OctetData OrderingNumber::getOrderingNumberText(const uint16_t* words, uint16_t count) const
{
    if (words == nullptr || count < 14) {
        return OctetData("");
    }
    std::string text = std::to_string(words[11]) + " " + std::to_string(words[12]) + " ";
    const unsigned high = words[13] >> 8;
    if (high == 0 || high == 'Z') {
        text += std::to_string(words[13] & 0xFFu);
    }
    return OctetData(text.c_str());
}

} // namespace AlpRefHandlerImplementationPkg
