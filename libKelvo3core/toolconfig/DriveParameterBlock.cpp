#include "toolconfig/DriveParameterBlock.h"

#include <cmath>
#include <limits>

bool DriveParameterBlock::appendTo(RhpBinary& block, int32_t byteOrder) const
{
    if (!isKnownByteOrder(byteOrder))
        return false;
    uint8_t bytes[kByteCount];
    for (uint32_t i = 0; i < kWordCount; ++i) {
        const uint32_t word = m_words[i];
        for (uint32_t b = 0; b < 4; ++b) {
            const uint32_t shift = byteOrder == kBigEndian ? 8 * (3 - b) : 8 * b;
            bytes[4 * i + b] = static_cast<uint8_t>(word >> shift);
        }
    }
    block.append(bytes, kByteCount);
    return true;
}

int32_t DriveParameterBlock::truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}
