// Crc16CCITT: reflected CRC-16 (polynomial 0x8408, no inversion) with a caller-given initial value;
// checks the link frames of the device stack and the data-over-XML payload.
// The computations are thread-safe; setTableEntry must not run while another thread computes.
#pragma once

#include <array>
#include <cstdint>

class Crc16CCITT {
public:
    Crc16CCITT() = default;
    virtual ~Crc16CCITT() = default;

    // The initial value comes back unchanged for no bytes; compute(compute(0, A), B) == compute(0, AB).
    static uint16_t compute(uint16_t initial, const uint8_t* data, uint64_t length);
    static uint16_t computeByte(uint16_t running, uint8_t byte);
    static uint16_t getTableEntry(uint8_t index);
    static void setTableEntry(uint8_t index, uint16_t value);

private:
    static std::array<uint16_t, 256> table;
};
