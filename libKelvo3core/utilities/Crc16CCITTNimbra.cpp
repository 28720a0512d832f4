#include "utilities/Crc16CCITTNimbra.h"

#include "utilities/CrcTables.h"

// Built at compile time (constant initialisation), writable afterwards through setTableEntry.
std::array<uint16_t, 256> Crc16CCITTNimbra::table = CrcTables::reflected16(0x8408u);

uint16_t Crc16CCITTNimbra::compute(uint16_t initial, const uint8_t* data, uint64_t length)
{
    return CrcTables::reflected16Compute(table.data(), initial, data, length);
}

uint16_t Crc16CCITTNimbra::computeByte(uint16_t running, uint8_t byte)
{
    return CrcTables::reflected16Step(table.data(), running, byte);
}

uint16_t Crc16CCITTNimbra::getTableEntry(uint8_t index)
{
    return table[index];
}

void Crc16CCITTNimbra::setTableEntry(uint8_t index, uint16_t value)
{
    table[index] = value;
}
