// Table builders of the table-driven CRCs, evaluated at compile time. Thread-safe (pure functions).
#pragma once

#include <array>
#include <cstdint>

namespace CrcTables {

// Entry i is the MSB-first CRC of the byte i under the 32-bit polynomial.
constexpr std::array<uint32_t, 256> msbFirst32(uint32_t polynomial)
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x80000000u) ? (c << 1) ^ polynomial : (c << 1);
        table[i] = c;
    }
    return table;
}

// Entry i is the MSB-first CRC of the byte i under the 16-bit polynomial.
constexpr std::array<uint16_t, 256> msbFirst16(uint16_t polynomial)
{
    std::array<uint16_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x8000u) ? ((c << 1) ^ polynomial) : (c << 1);
        table[i] = static_cast<uint16_t>(c);
    }
    return table;
}

// Entry i is the reflected (LSB-first) CRC of the byte i under the bit-reversed 16-bit polynomial.
constexpr std::array<uint16_t, 256> reflected16(uint16_t reversedPolynomial)
{
    std::array<uint16_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? ((c >> 1) ^ reversedPolynomial) : (c >> 1);
        table[i] = static_cast<uint16_t>(c);
    }
    return table;
}

// One step of a reflected CRC-16 over a table.
inline uint16_t reflected16Step(const uint16_t* table, uint16_t crc, uint8_t byte)
{
    return static_cast<uint16_t>((crc >> 8) ^ table[(crc ^ byte) & 0xFFu]);
}

// A reflected CRC-16 over a table, without inversion at either end.
inline uint16_t reflected16Compute(const uint16_t* table, uint16_t initial, const uint8_t* data, uint64_t length)
{
    uint16_t crc = initial;
    if (data == nullptr)
        return crc;
    for (uint64_t i = 0; i < length; ++i)
        crc = reflected16Step(table, crc, data[i]);
    return crc;
}

} // namespace CrcTables
