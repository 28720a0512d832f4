#include "toolframes/BTPartialFrameDescriptionV32.h"

#include <algorithm>

int32_t BTPartialFrameDescriptionV32::buildDescription(uint8_t* out, uint32_t fieldLength, const OMString& text) const
{
    const std::size_t count = std::min<std::size_t>(fieldLength, text.length());
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        // The tool shows single-byte characters only.
        out[i] = byte >= 0x80 ? static_cast<uint8_t>('.') : byte;
    }
    return 1;
}
