// CRCCalculator: the POSIX cksum CRC, the reflected CRC-32 (zlib's crc32) and the CRC-16/XMODEM.
// Stateless; thread-safe.
#pragma once

#include <cstdint>

class CRCCalculator {
public:
    CRCCalculator() = default;
    virtual ~CRCCalculator() = default;

    // The value that the POSIX cksum utility prints for these bytes.
    uint32_t computeCksum(const uint8_t* data, uint32_t length) const;
    // Reflected CRC-32: start with 0, continue with the previous result.
    uint32_t computeCrc32(uint32_t running, const uint8_t* data, uint32_t length) const;
    // CRC-16/XMODEM; 0 when the length is 0 or negative.
    uint16_t computeCrc16(const uint8_t* data, int32_t length) const;

    uint32_t getCksumTableEntry(uint8_t index) const;
    uint32_t getCrc32TableEntry(uint8_t index) const;
    uint16_t getCrc16TableEntry(uint8_t index) const;
};
