#include "tarn/OctetData.h"

#include "base/MemoryException.h"

#include <cstdio>
#include <cstring>
#include <new>

OctetData::OctetData() = default;

OctetData::OctetData(uint32_t size)
{
    allocate(size);
}

OctetData::OctetData(const uint8_t* bytes, uint32_t length)
{
    allocate(bytes ? length : 0);
    if (itsData)
        std::memcpy(itsData, bytes, length);
}

OctetData::OctetData(const char* text)
{
    if (!text)
        return;
    const uint32_t length = static_cast<uint32_t>(std::strlen(text)) + 1;
    allocate(length);
    std::memcpy(itsData, text, length);
}

OctetData::OctetData(const OctetData& other) : OctetData(other.itsData, other.itsLength) {}

OctetData& OctetData::operator=(const OctetData& other)
{
    if (this == &other)
        return *this;
    OctetData copy(other);
    std::swap(itsLength, copy.itsLength);
    std::swap(itsData, copy.itsData);
    return *this;
}

OctetData::~OctetData()
{
    release();
}

void OctetData::allocate(uint32_t length)
{
    release();
    if (length == 0)
        return;
    uint8_t* storage = new (std::nothrow) uint8_t[static_cast<std::size_t>(length) + 1];
    if (!storage)
        throw BaseClassesPkg::MemoryException("OctetData: Cannot allocate memory");
    storage[length] = 0;
    itsData = storage;
    itsLength = length;
}

void OctetData::release()
{
    delete[] itsData;
    itsData = nullptr;
    itsLength = 0;
}

OctetData OctetData::operator+(const OctetData& other) const
{
    if (!itsData)
        return other;
    if (!other.itsData)
        return *this;
    OctetData sum(itsLength + other.itsLength);
    std::memcpy(sum.itsData, itsData, itsLength);
    std::memcpy(sum.itsData + itsLength, other.itsData, other.itsLength);
    return sum;
}

OctetData& OctetData::operator+=(const OctetData& other)
{
    *this = *this + other;
    return *this;
}

void OctetData::append(const uint8_t* bytes, uint32_t length)
{
    *this += OctetData(bytes, length);
}

bool OctetData::operator==(const OctetData& other) const
{
    if (itsLength != other.itsLength)
        return false;
    if (itsLength == 0)
        return true;
    return itsData && other.itsData && std::memcmp(itsData, other.itsData, itsLength) == 0;
}

bool OctetData::operator!=(const OctetData& other) const
{
    return !(*this == other);
}

void OctetData::clear()
{
    release();
}

uint32_t OctetData::copyTo(uint8_t* buffer, uint32_t capacity) const
{
    if (!buffer || !itsData)
        return 0;
    const uint32_t n = itsLength < capacity ? itsLength : capacity;
    std::memcpy(buffer, itsData, n);
    return n;
}

uint32_t OctetData::copyTo(uint8_t* buffer) const
{
    return copyTo(buffer, itsLength);
}

uint16_t OctetData::toUInt16() const
{
    uint16_t value = 0;
    if (itsData && itsLength >= sizeof value)
        std::memcpy(&value, itsData, sizeof value);
    return value;
}

uint32_t OctetData::toUInt32() const
{
    uint32_t value = 0;
    if (itsData && itsLength >= sizeof value)
        std::memcpy(&value, itsData, sizeof value);
    return value;
}

float OctetData::toFloat() const
{
    float value = 0.0f;
    if (itsData && itsLength >= sizeof value)
        std::memcpy(&value, itsData, sizeof value);
    return value;
}

OMString OctetData::toString() const
{
    if (!itsData)
        return OMString();
    // The storage ends in 0, so the text stops inside it.
    return OMString(reinterpret_cast<const char*>(itsData));
}

OMString OctetData::toHexString() const
{
    static const char digits[] = "0123456789ABCDEF";
    OMString text;
    if (!itsData)
        return text;
    text.reserve(2 * static_cast<std::size_t>(itsLength));
    for (uint32_t i = 0; i < itsLength; ++i) {
        text += digits[itsData[i] >> 4];
        text += digits[itsData[i] & 0x0F];
    }
    return text;
}

OMString OctetData::dump() const
{
    if (!itsData)
        return OMString("Empty OctetData");
    // An empty line, the column header, then each offset line opened by its own line break.
    OMString text("\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F");
    char cell[8];
    for (uint32_t i = 0; i < itsLength; ++i) {
        if (i % 16 == 0) {
            std::snprintf(cell, sizeof cell, "\n%04X ", static_cast<unsigned>(i & 0xFFFF));
            text += cell;
        }
        std::snprintf(cell, sizeof cell, "%02X ", static_cast<unsigned>(itsData[i]));
        text += cell;
    }
    text += '\n';
    return text;
}
