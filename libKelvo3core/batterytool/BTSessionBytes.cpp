/*
 * Conversions between the 16-bit words, byte blocks and text of a session; appendBigEndian() and
 * bigEndianWordAt() mirror each other, so 0x1234 is stored as 0x12, 0x34 and reads back unchanged
 * on a machine of either byte order.
 */
#include "batterytool/BTSessionBytes.h"

#include <cstring>
#include <string>

namespace BatteryToolTarnDeviceManagerImplementationPkg {

OMString BTSessionBytes::number(int64_t value)
{
    return OMString(std::to_string(value));
}

RhpBinary BTSessionBytes::binaryOf(const OctetData& data)
{
    return RhpBinary(data.getData(), data.getLength());
}

OctetData BTSessionBytes::octetsOf(const RhpBinary& frame)
{
    return OctetData(frame.getData(), frame.getLength());
}

uint16_t BTSessionBytes::bigEndianWordAt(const OctetData& data, uint32_t byteOffset)
{
    if (data.getLength() < byteOffset + 2)
        return 0;
    const uint8_t* bytes = data.getData();
    // With the bytes 00 00 01 2C, offset 2 gives 0x012C, which is 300.
    return static_cast<uint16_t>((bytes[byteOffset] << 8) | bytes[byteOffset + 1]);
}

uint16_t BTSessionBytes::hostWordAt(const OctetData& data, uint32_t wordIndex)
{
    uint16_t word = 0;
    // wordIndex counts words, so index 3 copies bytes 6 and 7; memcpy keeps the read valid at an
    // address not aligned for uint16_t.
    std::memcpy(&word, data.getData() + 2 * wordIndex, sizeof(word));
    return word;
}

RhpBinary BTSessionBytes::notifiedRecord(const uint8_t* data, uint16_t wordCount)
{
    return RhpBinary(data, data != nullptr ? 2u * wordCount : 0u);
}

OMString BTSessionBytes::pointerText(const void* object)
{
    return number(static_cast<int64_t>(reinterpret_cast<intptr_t>(object)));
}

void BTSessionBytes::appendBigEndian(OctetData& data, uint16_t word)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word & 0xFF)};
    data.append(bytes, 2);
}

} // namespace BatteryToolTarnDeviceManagerImplementationPkg
