#include "base/RhpBinary.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

uint8_t* RhpBinary::allocateFor(uint32_t n, uint32_t& capacity) const
{
    if (n == 0) {
        capacity = 0;
        return nullptr;
    }
    uint64_t want = static_cast<uint64_t>(n) + 1;
    uint64_t cap = want;
    if (m_growth) {
        cap = 32;
        while (cap < want)
            cap *= 2;
    }
    capacity = static_cast<uint32_t>(cap > 0xFFFFFFFFu ? 0xFFFFFFFFu : cap);
    uint8_t* block = new uint8_t[capacity];
    block[n] = 0;
    return block;
}

RhpBinary::RhpBinary(uint32_t length)
{
    m_data = allocateFor(length, m_capacity);
    m_length = length;
}

RhpBinary::RhpBinary(const uint8_t* data, uint32_t length)
{
    if (data == nullptr || length == 0)
        return;
    m_data = allocateFor(length, m_capacity);
    m_length = length;
    std::memcpy(m_data, data, length);
}

RhpBinary::RhpBinary(const char* text)
{
    if (text == nullptr)
        return;
    const uint32_t n = static_cast<uint32_t>(std::strlen(text)) + 1;
    m_data = allocateFor(n, m_capacity);
    m_length = n;
    std::memcpy(m_data, text, n);
}

RhpBinary::RhpBinary(const RhpBinary& other) : RhpBinary(other.m_data, other.m_length) {}

RhpBinary::RhpBinary(RhpBinary&& other) noexcept
    : m_growth(other.m_growth), m_length(other.m_length), m_capacity(other.m_capacity), m_data(other.m_data)
{
    other.m_length = 0;
    other.m_capacity = 0;
    other.m_data = nullptr;
}

RhpBinary::RhpBinary(const RhpBinary& first, const RhpBinary& second) : RhpBinary(first)
{
    append(second.m_data, second.m_length);
}

RhpBinary::~RhpBinary()
{
    delete[] m_data;
}

RhpBinary& RhpBinary::operator=(const RhpBinary& other)
{
    if (this == &other)
        return *this;
    clear();
    if (other.m_length != 0 && other.m_data != nullptr) {
        m_data = allocateFor(other.m_length, m_capacity);
        m_length = other.m_length;
        std::memcpy(m_data, other.m_data, m_length);
    }
    return *this;
}

RhpBinary& RhpBinary::operator=(RhpBinary&& other) noexcept
{
    if (this == &other)
        return *this;
    delete[] m_data;
    m_length = other.m_length;
    m_capacity = other.m_capacity;
    m_data = other.m_data;
    other.m_length = 0;
    other.m_capacity = 0;
    other.m_data = nullptr;
    return *this;
}

RhpBinary& RhpBinary::operator+=(const RhpBinary& other)
{
    if (this == &other) {
        const RhpBinary copy(other);
        append(copy.m_data, copy.m_length);
    } else {
        append(other.m_data, other.m_length);
    }
    return *this;
}

uint32_t RhpBinary::appendGrowing(const uint8_t* data, uint32_t count)
{
    if (count == 0 || data == nullptr)
        return m_length;
    const uint32_t newLength = m_length + count;
    if (static_cast<uint64_t>(newLength) + 1 > m_capacity) {
        uint32_t capacity = 0;
        uint8_t* block = allocateFor(newLength, capacity);
        if (m_data != nullptr && m_length != 0)
            std::memcpy(block, m_data, m_length);
        std::memmove(block + m_length, data, count);
        delete[] m_data;
        m_data = block;
        m_capacity = capacity;
    } else {
        std::memmove(m_data + m_length, data, count);
    }
    m_length = newLength;
    m_data[m_length] = 0;
    return m_length;
}

uint8_t* RhpBinary::roomGrowing(uint32_t count)
{
    // The data, the room and the zero byte after them must stay within a 32-bit length.
    if (count == 0 || static_cast<uint64_t>(m_length) + count >= 0xFFFFFFFFu)
        return nullptr;
    reserve(m_length + count);
    return m_data + m_length;
}

void RhpBinary::appendText(const OMString& text)
{
    append(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.length()));
}

void RhpBinary::assignString(const OMString& text)
{
    clear();
    appendText(text);
}

void RhpBinary::moveBytes(uint8_t* to, const uint8_t* from, uint32_t count)
{
    std::memmove(to, from, count);
}

void RhpBinary::clear()
{
    delete[] m_data;
    m_data = nullptr;
    m_length = 0;
    m_capacity = 0;
}

void RhpBinary::reserve(uint32_t length)
{
    if (length == 0 || static_cast<uint64_t>(length) + 1 <= m_capacity || length < m_length)
        return;
    uint32_t capacity = 0;
    uint8_t* block = allocateFor(length, capacity);
    if (m_data != nullptr && m_length != 0)
        std::memcpy(block, m_data, m_length);
    block[m_length] = 0;
    delete[] m_data;
    m_data = block;
    m_capacity = capacity;
}

void RhpBinary::removeLastByte()
{
    if (m_length != 0)
        --m_length;
}

uint32_t RhpBinary::copyTo(uint8_t* destination, uint32_t& maxCount) const
{
    if (destination == nullptr || m_data == nullptr) {
        maxCount = 0;
        return 0;
    }
    const uint32_t n = m_length < maxCount ? m_length : maxCount;
    std::memcpy(destination, m_data, n);
    maxCount = n;
    return n;
}

uint32_t RhpBinary::copyAllTo(uint8_t* destination) const
{
    if (destination == nullptr || m_data == nullptr)
        return 0;
    std::memcpy(destination, m_data, m_length);
    return m_length;
}

bool operator==(const RhpBinary& a, const RhpBinary& b)
{
    if (a.m_length != b.m_length)
        return false;
    if (a.m_length == 0)
        return true;
    if (a.m_data == nullptr || b.m_data == nullptr)
        return false;
    return std::memcmp(a.m_data, b.m_data, a.m_length) == 0;
}

template <typename T>
T RhpBinary::readFront() const
{
    T value{};
    if (m_data == nullptr || m_length < sizeof(T))
        return value;
    std::memcpy(&value, m_data, sizeof(T));
    return value;
}

uint8_t RhpBinary::toUInt8() const
{
    return readFront<uint8_t>();
}
int16_t RhpBinary::toInt16() const
{
    return readFront<int16_t>();
}
uint16_t RhpBinary::toUInt16() const
{
    return readFront<uint16_t>();
}
int32_t RhpBinary::toInt32() const
{
    return readFront<int32_t>();
}
uint32_t RhpBinary::toUInt32() const
{
    return readFront<uint32_t>();
}
uint64_t RhpBinary::toUInt64() const
{
    return readFront<uint64_t>();
}
float RhpBinary::toFloat() const
{
    return readFront<float>();
}

OMString RhpBinary::toString() const
{
    if (m_data == nullptr)
        return OMString();
    const void* zero = std::memchr(m_data, 0, m_length);
    const std::size_t n = zero ? static_cast<const uint8_t*>(zero) - m_data : m_length;
    return OMString(reinterpret_cast<const char*>(m_data), n);
}

OMString RhpBinary::toHexString() const
{
    OMString out;
    if (m_data == nullptr)
        return out;
    static const char digits[] = "0123456789ABCDEF";
    out.reserve(static_cast<std::size_t>(m_length) * 2);
    for (uint32_t i = 0; i < m_length; ++i) {
        out += digits[m_data[i] >> 4];
        out += digits[m_data[i] & 0x0F];
    }
    return out;
}

void RhpBinary::fromHexString(const OMString& hex)
{
    if (hex.length() % 2 != 0)
        return;
    clear();
    for (std::size_t i = 0; i < hex.length(); i += 2) {
        const char pair[3] = {hex[i], hex[i + 1], 0};
        const uint8_t byte = static_cast<uint8_t>(std::strtoul(pair, nullptr, 16));
        append(&byte, 1);
    }
}

OMString RhpBinary::toHexDump() const
{
    OMString out("\n     00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n");
    if (m_length == 0 || m_data == nullptr) {
        out += "empty buffer\n";
        return out;
    }
    for (uint32_t i = 0; i < m_length; ++i) {
        if (i % 16 == 0)
            out += OMString::format("\n%04X ", i);
        out += OMString::format("%02X ", m_data[i]);
    }
    out += "\n";
    return out;
}
