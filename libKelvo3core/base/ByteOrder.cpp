#include "base/ByteOrder.h"

#include "base/RhpBinary.h"

#include <cstring>
#include <memory>

namespace {

template <typename U>
void appendBigEndian(RhpBinary& buffer, U value)
{
    uint8_t bytes[sizeof(U)];
    for (std::size_t i = 0; i < sizeof(U); ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * (sizeof(U) - 1 - i)));
    buffer.append(bytes, static_cast<uint32_t>(sizeof(U)));
}

// True when width bytes at offset lie inside the buffer (no wrap-around).
bool fits(const uint8_t* data, uint32_t size, uint32_t offset, uint32_t width)
{
    return data != nullptr && offset <= size && width <= size - offset;
}

template <typename U>
U readBigEndian(const uint8_t* data, uint32_t size, uint32_t& offset)
{
    if (!fits(data, size, offset, sizeof(U)))
        return 0;
    U value = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i)
        value = static_cast<U>((value << 8) | data[offset + i]);
    offset += static_cast<uint32_t>(sizeof(U));
    return value;
}

} // namespace

void appendInt16BE(RhpBinary& buffer, int16_t value)
{
    appendBigEndian(buffer, static_cast<uint16_t>(value));
}
void appendUInt16BE(RhpBinary& buffer, uint16_t value)
{
    appendBigEndian(buffer, value);
}
void appendInt32BE(RhpBinary& buffer, int32_t value)
{
    appendBigEndian(buffer, static_cast<uint32_t>(value));
}
void appendUInt32BE(RhpBinary& buffer, uint32_t value)
{
    appendBigEndian(buffer, value);
}
void appendInt64BE(RhpBinary& buffer, int64_t value)
{
    appendBigEndian(buffer, static_cast<uint64_t>(value));
}
void appendUInt64BE(RhpBinary& buffer, uint64_t value)
{
    appendBigEndian(buffer, value);
}

void appendFixedText(RhpBinary& buffer, const OMString& text, uint32_t length)
{
    if (length == 0)
        return;
    std::unique_ptr<uint8_t[]> field(new uint8_t[length]());
    const std::size_t visible = std::strlen(text.c_str());
    std::memcpy(field.get(), text.c_str(), visible < length ? visible : length);
    buffer.append(field.get(), length);
}

void appendZeroBytes(RhpBinary& buffer, uint32_t count)
{
    if (count == 0)
        return;
    std::unique_ptr<uint8_t[]> zeros(new uint8_t[count]());
    buffer.append(zeros.get(), count);
}

int16_t readInt16BE(const uint8_t* data, uint32_t size, uint32_t& offset)
{
    return static_cast<int16_t>(readBigEndian<uint16_t>(data, size, offset));
}
uint16_t readUInt16BE(const uint8_t* data, uint32_t size, uint32_t& offset)
{
    return readBigEndian<uint16_t>(data, size, offset);
}
int32_t readInt32BE(const uint8_t* data, uint32_t size, uint32_t& offset)
{
    return static_cast<int32_t>(readBigEndian<uint32_t>(data, size, offset));
}
uint32_t readUInt32BE(const uint8_t* data, uint32_t size, uint32_t& offset)
{
    return readBigEndian<uint32_t>(data, size, offset);
}
int64_t readInt64BE(const uint8_t* data, uint32_t size, uint32_t& offset)
{
    return static_cast<int64_t>(readBigEndian<uint64_t>(data, size, offset));
}
uint64_t readUInt64BE(const uint8_t* data, uint32_t size, uint32_t& offset)
{
    return readBigEndian<uint64_t>(data, size, offset);
}

OMString readFixedText(const uint8_t* data, uint32_t size, uint32_t& offset, uint32_t length)
{
    if (!fits(data, size, offset, length))
        return OMString();
    const char* field = reinterpret_cast<const char*>(data + offset);
    const void* zero = std::memchr(field, 0, length);
    const std::size_t n = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : length;
    offset += length;
    return OMString(field, n);
}

bool isBigEndianHost()
{
    const uint16_t probe = 0x0102;
    uint8_t first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 0x01;
}

void swapBytes16(uint32_t count, uint16_t* values)
{
    for (uint32_t i = 0; values != nullptr && i < count; ++i)
        values[i] = static_cast<uint16_t>((values[i] >> 8) | (values[i] << 8));
}

void swapBytes32(uint32_t count, uint32_t* values)
{
    for (uint32_t i = 0; values != nullptr && i < count; ++i) {
        const uint32_t v = values[i];
        values[i] = (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
    }
}

int32_t findBytes(const uint8_t* buffer, uint32_t bufferLength, const uint8_t* pattern, uint32_t patternLength)
{
    if (patternLength == 0 || bufferLength < patternLength || buffer == nullptr || pattern == nullptr)
        return -1;
    for (uint32_t pos = 0; pos <= bufferLength - patternLength; ++pos) {
        if (std::memcmp(buffer + pos, pattern, patternLength) == 0)
            return static_cast<int32_t>(pos);
    }
    return -1;
}

int32_t findBytesReverse(const uint8_t* buffer, uint32_t bufferLength, const uint8_t* pattern, uint32_t patternLength)
{
    if (patternLength == 0 || bufferLength < patternLength || buffer == nullptr || pattern == nullptr)
        return -1;
    for (uint32_t pos = bufferLength - patternLength + 1; pos-- > 0;) {
        if (std::memcmp(buffer + pos, pattern, patternLength) == 0)
            return static_cast<int32_t>(pos);
    }
    return -1;
}

void bytesToText(const uint8_t* buffer, int32_t start, int32_t end, OMString& out)
{
    if (buffer == nullptr || end - start < 1) {
        out.clear();
        return;
    }
    const char* range = reinterpret_cast<const char*>(buffer + start);
    const std::size_t length = static_cast<std::size_t>(end - start);
    const void* zero = std::memchr(range, 0, length);
    out = OMString(range, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - range) : length);
}

void bytesToStdText(const uint8_t* buffer, int32_t start, int32_t end, std::string& out)
{
    if (buffer == nullptr || end - start < 1) {
        out.clear();
        return;
    }
    out.assign(reinterpret_cast<const char*>(buffer + start), static_cast<std::size_t>(end - start));
}

bool hasExtension(const OMString& fileName, const OMString& extension)
{
    const std::size_t dot = fileName.find('.');
    if (dot == OMString::npos)
        return false;
    return fileName.str().compare(dot, OMString::npos, extension.str()) == 0;
}
