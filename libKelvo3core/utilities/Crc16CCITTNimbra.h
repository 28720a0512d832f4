// Crc16CCITTNimbra: reflected CRC-16 (polynomial 0x8408, no inversion) with a caller-given initial value;
// the battery-tool record codecs' CRC; same algorithm as Crc16CCITT over a table of its own.
// The computations are thread-safe; setTableEntry must not run while another thread computes.
#pragma once

#include <array>
#include <cstdint>

class Crc16CCITTNimbra {
public:
    Crc16CCITTNimbra() = default;
    virtual ~Crc16CCITTNimbra() = default;

    // The initial value comes back unchanged for no bytes; compute(compute(0, A), B) == compute(0, AB).
    static uint16_t compute(uint16_t initial, const uint8_t* data, uint64_t length);
    static uint16_t computeByte(uint16_t running, uint8_t byte);
    static uint16_t getTableEntry(uint8_t index);
    static void setTableEntry(uint8_t index, uint16_t value);

private:
    static std::array<uint16_t, 256> table;
};
