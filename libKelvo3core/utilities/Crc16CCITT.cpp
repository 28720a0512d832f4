/*
 * Forwards each CRC operation to the CrcTables helpers over one shared, writable table, so an
 * entry changed through setTableEntry alters the results of compute and computeByte from then on.
 */
#include "utilities/Crc16CCITT.h"

#include "utilities/CrcTables.h"

// Built at compile time (constant initialisation), writable afterwards through setTableEntry.
std::array<uint16_t, 256> Crc16CCITT::table = CrcTables::reflected16(0x8408u);

uint16_t Crc16CCITT::compute(uint16_t initial, const uint8_t* data, uint64_t length)
{
    return CrcTables::reflected16Compute(table.data(), initial, data, length);
}

uint16_t Crc16CCITT::computeByte(uint16_t running, uint8_t byte)
{
    return CrcTables::reflected16Step(table.data(), running, byte);
}

uint16_t Crc16CCITT::getTableEntry(uint8_t index)
{
    return table[index];
}

void Crc16CCITT::setTableEntry(uint8_t index, uint16_t value)
{
    table[index] = value;
}
