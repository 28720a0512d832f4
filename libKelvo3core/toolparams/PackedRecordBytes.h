// PackedRecordBytes: the little-endian fields of the packed records that tools exchange (16- and 32-bit
// integers, single-precision floats) and the hex dump of a byte buffer used by the records' dumps.
// The records come from tools: readers are given the bytes and their count and check it first.
// Stateless: thread-safe.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMString.h"

#include <cstdint>
#include <cstring>

namespace PackedRecordBytes {

inline void putU16(uint8_t* at, uint16_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}
inline void putU32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}
inline void putFloat(uint8_t* at, double value)
{
    const float narrow = static_cast<float>(value);
    uint32_t bits = 0;
    std::memcpy(&bits, &narrow, sizeof bits);
    putU32(at, bits);
}
inline uint16_t getU16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}
inline uint32_t getU32(const uint8_t* at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}
inline double getFloat(const uint8_t* at)
{
    const uint32_t bits = getU32(at);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Copies the first min(length, size) bytes of table into the field of size bytes and zeroes the rest of the
// field; returns the number of bytes copied.
inline uint32_t putTable(uint8_t* field, uint32_t size, const RhpBinary& table)
{
    const uint32_t count = table.getLength() < size ? table.getLength() : size;
    if (count > 0)
        std::memcpy(field, table.getData(), count);
    std::memset(field + count, 0, size - count);
    return count;
}

// A line feed, the column header and a line feed; then per run of 16 bytes a line feed, the offset as four
// upper-case hex digits and a blank, and each byte as two hex digits and a blank ("empty buffer" and a line
// feed for no bytes); a final line feed.
OMString hexDump(const RhpBinary& bytes);

} // namespace PackedRecordBytes
