// RhpBinary: owned, growable byte buffer that always keeps one zero byte after its data.
// Growth mode off: blocks of exactly length + 1 bytes; on: powers of two, 32 bytes at least.
// An append that fits the block is done inline; growing is out of line.
// Plain value: not thread-safe.
#pragma once

#include "framework/OMString.h"

#include <cstdint>
#include <cstring>

class RhpBinary {
public:
    RhpBinary() = default;
    explicit RhpBinary(uint32_t length);
    RhpBinary(const uint8_t* data, uint32_t length);
    // Copies the text and its terminating zero (length = text length + 1).
    explicit RhpBinary(const char* text);
    RhpBinary(const RhpBinary& other);
    RhpBinary(RhpBinary&& other) noexcept;
    // The bytes of first followed by those of second.
    RhpBinary(const RhpBinary& first, const RhpBinary& second);
    virtual ~RhpBinary();

    RhpBinary& operator=(const RhpBinary& other);
    RhpBinary& operator=(RhpBinary&& other) noexcept;
    RhpBinary& operator+=(const RhpBinary& other);

    void setGrowthMode() { m_growth = true; }
    void clearGrowthMode() { m_growth = false; }
    bool getGrowthMode() const { return m_growth; }

    uint32_t getLength() const { return m_length; }
    uint32_t getCapacity() const { return m_capacity; }
    const uint8_t* getData() const { return m_data; }
    uint8_t* getData() { return m_data; }
    bool isEmpty() const { return m_length == 0; }

    // Appends count bytes (nothing for a null pointer or count 0); returns the new length.
    uint32_t append(const uint8_t* data, uint32_t count)
    {
        if (count < m_capacity - m_length && count != 0 && data != nullptr) {
            copySmall(m_data + m_length, data, count);
            m_length += count;
            m_data[m_length] = 0;
            return m_length;
        }
        return appendGrowing(data, count);
    }
    uint32_t append(const char* data, uint32_t count) { return append(reinterpret_cast<const uint8_t*>(data), count); }
    // Room for count bytes after the data, the block grown when needed, for the caller to write in place and
    // then add with commit; null when the length would pass 4 GiB.
    uint8_t* room(uint32_t count)
    {
        if (count < m_capacity - m_length)
            return m_data + m_length;
        return roomGrowing(count);
    }
    // Makes the first count bytes of the room given by room() part of the data.
    void commit(uint32_t count)
    {
        m_length += count;
        m_data[m_length] = 0;
    }
    void appendText(const OMString& text);
    void assignString(const OMString& text);
    void clear();
    // Makes room for length data bytes in all (growth mode: rounded as by growth); content unchanged.
    void reserve(uint32_t length);
    void removeLastByte();
    // Copies min(length, maxCount) bytes; maxCount is updated to the number copied.
    uint32_t copyTo(uint8_t* destination, uint32_t& maxCount) const;
    uint32_t copyAllTo(uint8_t* destination) const;

    friend bool operator==(const RhpBinary& a, const RhpBinary& b);
    friend bool operator!=(const RhpBinary& a, const RhpBinary& b) { return !(a == b); }

    // Numeric views of the first bytes in host byte order; 0 when too short.
    uint8_t toUInt8() const;
    int16_t toInt16() const;
    uint16_t toUInt16() const;
    int32_t toInt32() const;
    uint32_t toUInt32() const;
    uint64_t toUInt64() const;
    float toFloat() const;
    // The bytes up to the first zero.
    OMString toString() const;

    OMString toHexString() const;
    // Even-length text: replaces the content by the bytes it spells; odd length: unchanged.
    // A pair that is not hexadecimal gives the byte of its leading hexadecimal digits (0 when none).
    void fromHexString(const OMString& hex);
    OMString toHexDump() const;

private:
    // Allocates a fresh block for n data bytes (old block neither copied nor freed).
    uint8_t* allocateFor(uint32_t n, uint32_t& capacity) const;
    // memmove of count bytes; the short counts that writers append by the thousand are moved inline (both
    // ends loaded before anything is stored, so overlapping ranges are moved right too).
    static void copySmall(uint8_t* to, const void* from, uint32_t count)
    {
        const uint8_t* f = static_cast<const uint8_t*>(from);
        if (count >= 8 && count <= 16) {
            uint64_t head, tail;
            std::memcpy(&head, f, 8);
            std::memcpy(&tail, f + count - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + count - 8, &tail, 8);
        } else if (count >= 4 && count < 8) {
            uint32_t head, tail;
            std::memcpy(&head, f, 4);
            std::memcpy(&tail, f + count - 4, 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + count - 4, &tail, 4);
        } else if (count >= 1 && count < 4) {
            const uint8_t first = f[0];
            const uint8_t middle = f[count / 2];
            const uint8_t last = f[count - 1];
            to[0] = first;
            to[count / 2] = middle;
            to[count - 1] = last;
        } else if (count != 0) {
            moveBytes(to, f, count);
        }
    }
    // memmove, out of line.
    static void moveBytes(uint8_t* to, const uint8_t* from, uint32_t count);
    template <typename T>
    T readFront() const;
    uint8_t* roomGrowing(uint32_t count);
    // append when the block must grow (or nothing is appended).
    uint32_t appendGrowing(const uint8_t* data, uint32_t count);

    bool m_growth = false;
    uint32_t m_length = 0;
    uint32_t m_capacity = 0;
    uint8_t* m_data = nullptr;
};
