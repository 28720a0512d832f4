#include "tarn/BootSW.h"

#include "tarn/OctetData.h"

#include <string>

namespace AlpRefHandlerImplementationPkg {

void BootSW::unpackValue(const uint16_t* words, uint16_t count, OctetData& value) const
{
    std::string text;
    for (uint16_t i = 0; words != nullptr && i < count && i < 3; ++i) {
        if (i > 0) {
            text += '.';
        }
        text += std::to_string(words[i]);
    }
    value = OctetData(text.c_str());
}

} // namespace AlpRefHandlerImplementationPkg
