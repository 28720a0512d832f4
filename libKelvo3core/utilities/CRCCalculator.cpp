/*
 * Computes three checksums and exposes the table behind each. The cksum CRC and the CRC-16 run
 * here, byte by byte with the high bit first, over tables built at compile time, while the
 * reflected CRC-32 and its table come from zlib. Only the CRC-32 takes a running value, so only it
 * can be continued over several blocks.
 */
#include "utilities/CRCCalculator.h"

#include "utilities/CrcTables.h"

#include <zlib.h>

namespace {
constexpr std::array<uint32_t, 256> kCksumTable = CrcTables::msbFirst32(0x04C11DB7u);
constexpr std::array<uint16_t, 256> kCrc16Table = CrcTables::msbFirst16(0x1021u);

// The top byte of the register, mixed with the input byte, picks the table entry; the shift then
// drops that byte.
inline uint32_t cksumStep(uint32_t c, uint8_t byte)
{
    return (c << 8) ^ kCksumTable[((c >> 24) ^ byte) & 0xFFu];
}
} // namespace

uint32_t CRCCalculator::computeCksum(const uint8_t* data, uint32_t length) const
{
    // Equals ~0: with no data and no length bytes the register would stay 0.
    if (length == 0)
        return 0xFFFFFFFFu;
    uint32_t c = 0;
    if (data != nullptr)
        for (uint32_t i = 0; i < length; ++i)
            c = cksumStep(c, data[i]);
    // The length follows the data, low byte first, up to its highest non-zero byte.
    for (uint32_t n = length; n != 0; n >>= 8)
        c = cksumStep(c, static_cast<uint8_t>(n & 0xFFu));
    return ~c;
}

uint32_t CRCCalculator::computeCrc32(uint32_t running, const uint8_t* data, uint32_t length) const
{
    // zlib answers 0 for a null buffer; no bytes leave the running value as it is.
    if (data == nullptr || length == 0)
        return running;
    return static_cast<uint32_t>(::crc32(running, data, length));
}

uint16_t CRCCalculator::computeCrc16(const uint8_t* data, int32_t length) const
{
    if (data == nullptr || length <= 0)
        return 0;
    uint16_t c = 0;
    // The shift is done in int, so the cast is what cuts the register back to 16 bits.
    for (int32_t i = 0; i < length; ++i)
        c = static_cast<uint16_t>((c << 8) ^ kCrc16Table[((c >> 8) ^ data[i]) & 0xFFu]);
    return c;
}

uint32_t CRCCalculator::getCksumTableEntry(uint8_t index) const
{
    return kCksumTable[index];
}

uint32_t CRCCalculator::getCrc32TableEntry(uint8_t index) const
{
    return static_cast<uint32_t>(::get_crc_table()[index]);
}

uint16_t CRCCalculator::getCrc16TableEntry(uint8_t index) const
{
    return kCrc16Table[index];
}
