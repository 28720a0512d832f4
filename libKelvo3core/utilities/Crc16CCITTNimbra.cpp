#include "utilities/Crc16CCITTNimbra.h"

#include "utilities/CrcTables.h"

#include <cstddef>

// Built at compile time (constant initialisation), writable afterwards through setTableEntry.
std::array<uint16_t, 256> Crc16CCITTNimbra::table = CrcTables::reflected16(0x8408u);

namespace {

// Eight bytes at a time: slice k gives the effect of a byte followed by k more bytes (slice 0 is the table), so
// that the eight steps of a block combine into eight independent look-ups. That holds for the CRC's own table
// only (its entries are linear in the index): once an entry is changed the bytes are taken one by one.
using Slices = std::array<std::array<uint16_t, 256>, 8>;

constexpr Slices slicesOf(const std::array<uint16_t, 256>& base)
{
    Slices slices{};
    slices[0] = base;
    for (size_t k = 1; k < slices.size(); ++k) {
        for (size_t i = 0; i < 256; ++i) {
            const uint16_t previous = slices[k - 1][i];
            slices[k][i] = static_cast<uint16_t>((previous >> 8) ^ base[previous & 0xFFu]);
        }
    }
    return slices;
}

constexpr std::array<uint16_t, 256> kOwnTable = CrcTables::reflected16(0x8408u);
constexpr Slices kSlices = slicesOf(kOwnTable);
bool sliced = true;

} // namespace

uint16_t Crc16CCITTNimbra::compute(uint16_t initial, const uint8_t* data, uint64_t length)
{
    if (data == nullptr)
        return initial;
    uint32_t crc = initial;
    const Slices& slices = kSlices;
    const uint64_t blocks = sliced ? length / 8 : 0;
    for (uint64_t block = 0; block < blocks; ++block, data += 8) {
        const uint32_t first = crc ^ (static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8);
        crc = slices[7][first & 0xFFu] ^ slices[6][first >> 8] ^ slices[5][data[2]] ^ slices[4][data[3]]
              ^ slices[3][data[4]] ^ slices[2][data[5]] ^ slices[1][data[6]] ^ slices[0][data[7]];
    }
    return CrcTables::reflected16Compute(table.data(), static_cast<uint16_t>(crc), data, length - blocks * 8);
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
    sliced = table == kOwnTable;
}
