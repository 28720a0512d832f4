// SerializablePlainAttribute: one number attribute held in a plain member at a fixed place of its object (a
// bool, an integer, an enumeration or a real, written with a fixed width), described once per class table so
// that a form can write and read a run of them in one loop, without a call through its row per attribute.
// The value functions below give exactly what the row's own write and read give for such a member.
// Thread-safe: an immutable description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class SerializablePlainSpan;

struct SerializablePlainAttribute {
    enum Kind : uint8_t {
        BOOL, // a bool member, written as one byte 0 or 1
        INTEGER, // an integer or enumeration member, written as an integer of storedSize bytes (cut or widened)
        REAL // a float or double member, written as its own bytes
    };

    uint32_t number = 0; // the attribute number
    uint32_t offset = 0; // of the member from the start of the table's class
    uint8_t kind = INTEGER;
    uint8_t memberSize = 0; // bytes of the member
    uint8_t storedSize = 0; // bytes written: 1, 2, 4 or 8
    bool memberSigned = false;
    bool storedSigned = false;
    // A value read is kept only within [lo, hi]; any other goes through the row (which refuses it its way).
    bool checked = false;
    int64_t lo = 0;
    int64_t hi = 0;
    // The member's bytes after a reset, and whether a reset gives them (false: the member is kept).
    unsigned char resetBytes[8] = {};
    bool resets = false;

    // ---- Worked out by settle(), once the fields above are set -------------------------------------------
    // How a form moves the value between the member and its stored bytes in the machine's byte order:
    // COPY1..COPY8: the stored bytes are the member's own (a real, or an integer as wide as its member that
    //               no check limits);
    // CHECKED1..CHECKED8: an integer as wide as its member, written as its bytes, whose value read is checked;
    // INT4_IN2, INT4_IN1: an integer member of 4 bytes written as 2 (1) bytes;
    // BOOL_BYTE:    a bool written as one byte 0 or 1;
    // CONVERT:      anything else.
    // Whatever the transfer, the bytes written and the member read are those of storedBits() and store(),
    // which any form may use instead; in the other byte order every value goes through them.
    enum Transfer : uint8_t {
        COPY1,
        COPY2,
        COPY4,
        COPY8,
        CHECKED1,
        CHECKED2,
        CHECKED4,
        CHECKED8,
        INT4_IN2,
        INT4_IN1,
        BOOL_BYTE,
        CONVERT
    };
    uint8_t transfer = CONVERT;
    // The two bytes that head the value in the binary form when they are an attribute code of a fixed size
    // and a one-byte id, read as a little-endian number; kNoShortHeader when the number needs a longer id.
    static constexpr uint32_t kNoShortHeader = 0xFFFFFFFFu; // (no two bytes read as a number can equal it)
    uint32_t binaryHeader = kNoShortHeader;
    // The bytes written are the first storedSize bytes of the member in the machine's byte order (a
    // little-endian machine, any transfer but CONVERT), and the 8 bytes from the member's start lie inside
    // the object: a writer may copy those 8 and keep storedSize of them.
    bool lowBytes = false;
    // The span of descriptions with a short header that this one heads (see SerializablePlainSpan); set by
    // the class table on the first one of each span.
    const SerializablePlainSpan* span = nullptr;

    // knownEnd: the offset up to which the object's bytes are known to be its own (the end of its last plain
    // member; 0: none known, so never lowBytes).
    void settle(std::size_t knownEnd = 0)
    {
        static const uint8_t kSizeIndex[9] = {0xFF, 0, 1, 0xFF, 2, 0xFF, 0xFF, 0xFF, 3};
        const uint8_t sizeIndex = storedSize < 9 ? kSizeIndex[storedSize] : 0xFF;
        transfer = CONVERT;
        if (kind == BOOL) {
            if (storedSize == 1 && memberSize == 1)
                transfer = BOOL_BYTE;
        } else if (memberSize == storedSize && sizeIndex != 0xFF) {
            // (a real is never checked when read: see store())
            transfer = static_cast<uint8_t>((checked && kind == INTEGER ? CHECKED1 : COPY1) + sizeIndex);
        } else if (kind == INTEGER && memberSize == 4 && (storedSize == 2 || storedSize == 1)) {
            transfer = storedSize == 2 ? INT4_IN2 : INT4_IN1;
        }
        // Sizes 1, 2, 4 and 8 have the codes 0x12 to 0x15 when the id takes one byte.
        binaryHeader = number < 256u && sizeIndex != 0xFF ? (0x12u + sizeIndex) | (number << 8) : kNoShortHeader;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        lowBytes = transfer != CONVERT && std::size_t{offset} + 8 <= knownEnd;
#else
        lowBytes = false;
#endif
    }

    void reset(unsigned char* object) const
    {
        if (resets)
            std::memcpy(object + offset, resetBytes, memberSize);
    }

    // The value to write, as an unsigned integer of storedSize bytes (the bits of a real).
    uint64_t storedBits(const unsigned char* object) const
    {
        const unsigned char* at = object + offset;
        if (kind == BOOL)
            return *reinterpret_cast<const bool*>(at) ? 1u : 0u;
        if (kind == REAL)
            return loadUnsigned(at, memberSize);
        const uint64_t value = memberSigned ? static_cast<uint64_t>(loadSigned(at, memberSize))
                                            : loadUnsigned(at, memberSize);
        return storedSize == 8 ? value : value & ((uint64_t(1) << (8 * storedSize)) - 1);
    }

    // Stores a value read as storedSize bytes (given in the host's order); false, with the member untouched,
    // when the value is refused by the check.
    bool store(unsigned char* object, uint64_t bits) const
    {
        unsigned char* at = object + offset;
        if (kind == BOOL) {
            *reinterpret_cast<bool*>(at) = bits != 0;
            return true;
        }
        if (kind == REAL) {
            storeBytes(at, bits, memberSize);
            return true;
        }
        int64_t value = static_cast<int64_t>(bits);
        if (storedSigned && storedSize < 8) {
            const uint64_t sign = uint64_t(1) << (8 * storedSize - 1);
            if (bits & sign)
                value = static_cast<int64_t>(bits | ~((sign << 1) - 1));
        }
        if (checked && (value < lo || value > hi))
            return false;
        storeBytes(at, static_cast<uint64_t>(value), memberSize);
        return true;
    }

private:
    static uint64_t loadUnsigned(const unsigned char* at, uint8_t size)
    {
        switch (size) {
        case 1:
            return *at;
        case 2: {
            uint16_t v;
            std::memcpy(&v, at, 2);
            return v;
        }
        case 4: {
            uint32_t v;
            std::memcpy(&v, at, 4);
            return v;
        }
        default: {
            uint64_t v;
            std::memcpy(&v, at, 8);
            return v;
        }
        }
    }
    static int64_t loadSigned(const unsigned char* at, uint8_t size)
    {
        switch (size) {
        case 1: {
            int8_t v;
            std::memcpy(&v, at, 1);
            return v;
        }
        case 2: {
            int16_t v;
            std::memcpy(&v, at, 2);
            return v;
        }
        case 4: {
            int32_t v;
            std::memcpy(&v, at, 4);
            return v;
        }
        default: {
            int64_t v;
            std::memcpy(&v, at, 8);
            return v;
        }
        }
    }
    // The low size bytes of value, as an integer of that size.
    static void storeBytes(unsigned char* at, uint64_t value, uint8_t size)
    {
        switch (size) {
        case 1: {
            const uint8_t v = static_cast<uint8_t>(value);
            std::memcpy(at, &v, 1);
            break;
        }
        case 2: {
            const uint16_t v = static_cast<uint16_t>(value);
            std::memcpy(at, &v, 2);
            break;
        }
        case 4: {
            const uint32_t v = static_cast<uint32_t>(value);
            std::memcpy(at, &v, 4);
            break;
        }
        default:
            std::memcpy(at, &value, 8);
            break;
        }
    }
};
