// BTFieldCodec: bounded reads and writes of the fixed-width fields of a battery-tool record over a byte range it
// does not own. Multi-byte fields are big-endian unless the name says LE (least significant byte first: the
// words of the result-count and batch-action records). Every access is checked against the range: a field that
// does not lie wholly inside it is refused with BTFrameStatus::INCORRECT_DATA_SIZE, the output left unchanged and
// nothing read or written outside the range. Writes need a view made over writable bytes.
// Plain value: not thread-safe; the bytes must outlive the view.
#pragma once

#include "framework/OMString.h"
#include "toolframes/BTFrameStatus.h"

#include <cstdint>

class BTFieldCodec {
public:
    // Width and signedness of a field (bool8 fields are U8).
    enum class Type : uint8_t { U8, I8, U16, I16, U32, I32 };

    BTFieldCodec() = default;
    // A read-only view.
    BTFieldCodec(const uint8_t* data, uint32_t size);
    // A view that may also be written.
    BTFieldCodec(uint8_t* data, uint32_t size);
    BTFieldCodec(const BTFieldCodec&) = default;
    BTFieldCodec& operator=(const BTFieldCodec&) = default;
    virtual ~BTFieldCodec() = default;

    static constexpr uint32_t widthOf(Type type)
    {
        return (type == Type::U8 || type == Type::I8) ? 1u : (type == Type::U16 || type == Type::I16) ? 2u : 4u;
    }
    static constexpr bool isSigned(Type type) { return type == Type::I8 || type == Type::I16 || type == Type::I32; }

    uint32_t getSize() const { return itsSize; }
    const uint8_t* getData() const { return itsData; }
    bool isWritable() const { return itsWritable != nullptr; }
    // True when the count bytes from the offset lie inside the range (no overflow for any arguments).
    bool contains(uint32_t offset, uint32_t count) const { return offset <= itsSize && count <= itsSize - offset; }
    // The part of this range from the offset, at most length bytes: a nested record bounded by its own length
    // and by this range; empty when the offset lies beyond it. Writable when this view is.
    BTFieldCodec view(uint32_t offset, uint32_t length) const;

    int32_t readU8(uint32_t offset, uint8_t& value) const;
    int32_t readI8(uint32_t offset, int8_t& value) const;
    int32_t readU16(uint32_t offset, uint16_t& value) const;
    int32_t readI16(uint32_t offset, int16_t& value) const;
    int32_t readU32(uint32_t offset, uint32_t& value) const;
    int32_t readI32(uint32_t offset, int32_t& value) const;
    int32_t readU16LE(uint32_t offset, uint16_t& value) const;
    int32_t readU32LE(uint32_t offset, uint32_t& value) const;
    // A field of any type, sign-extended or zero-extended.
    int32_t readField(uint32_t offset, Type type, int64_t& value) const;
    // The count bytes at the offset, copied to the destination.
    int32_t readBytes(uint32_t offset, uint32_t count, uint8_t* destination) const;
    // The text of a fixed field of n bytes: up to its first 0 byte, all n bytes when it has none.
    int32_t readText(uint32_t offset, uint32_t n, OMString& text) const;

    int32_t writeU8(uint32_t offset, uint8_t value);
    int32_t writeU16(uint32_t offset, uint16_t value);
    int32_t writeU32(uint32_t offset, uint32_t value);
    // The two's-complement bytes of a signed value (the same bytes as writeU16 / writeU32).
    int32_t writeI16(uint32_t offset, int16_t value) { return writeU16(offset, static_cast<uint16_t>(value)); }
    int32_t writeI32(uint32_t offset, int32_t value) { return writeU32(offset, static_cast<uint32_t>(value)); }
    int32_t writeU16LE(uint32_t offset, uint16_t value);
    int32_t writeU32LE(uint32_t offset, uint32_t value);
    // The low bytes of the value as a field of the type.
    int32_t writeField(uint32_t offset, Type type, int64_t value);
    int32_t writeBytes(uint32_t offset, const uint8_t* source, uint32_t count);
    // Exactly n bytes: the text's first n bytes, then 0 bytes up to n (no terminator when the text is longer).
    int32_t writeText(uint32_t offset, const OMString& text, uint32_t n);

private:
    // Pointer to count bytes at offset, null when they do not lie inside the range.
    const uint8_t* at(uint32_t offset, uint32_t count) const
    {
        return contains(offset, count) ? itsData + offset : nullptr;
    }
    uint8_t* writableAt(uint32_t offset, uint32_t count) const
    {
        return (itsWritable != nullptr && contains(offset, count)) ? itsWritable + offset : nullptr;
    }

    const uint8_t* itsData = nullptr;
    uint8_t* itsWritable = nullptr;
    uint32_t itsSize = 0;
};

// The reads of the fixed fields are inline: the record decoders read every field through them.
inline int32_t BTFieldCodec::readU8(uint32_t offset, uint8_t& value) const
{
    const uint8_t* p = at(offset, 1);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    value = p[0];
    return BTFrameStatus::SUCCESS;
}

inline int32_t BTFieldCodec::readI8(uint32_t offset, int8_t& value) const
{
    uint8_t raw = 0;
    const int32_t status = readU8(offset, raw);
    if (status == BTFrameStatus::SUCCESS)
        value = static_cast<int8_t>(raw);
    return status;
}

inline int32_t BTFieldCodec::readU16(uint32_t offset, uint16_t& value) const
{
    const uint8_t* p = at(offset, 2);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    value = static_cast<uint16_t>((p[0] << 8) | p[1]);
    return BTFrameStatus::SUCCESS;
}

inline int32_t BTFieldCodec::readI16(uint32_t offset, int16_t& value) const
{
    uint16_t raw = 0;
    const int32_t status = readU16(offset, raw);
    if (status == BTFrameStatus::SUCCESS)
        value = static_cast<int16_t>(raw);
    return status;
}

inline int32_t BTFieldCodec::readU32(uint32_t offset, uint32_t& value) const
{
    const uint8_t* p = at(offset, 4);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    value = (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16)
            | (static_cast<uint32_t>(p[2]) << 8) | p[3];
    return BTFrameStatus::SUCCESS;
}

inline int32_t BTFieldCodec::readI32(uint32_t offset, int32_t& value) const
{
    uint32_t raw = 0;
    const int32_t status = readU32(offset, raw);
    if (status == BTFrameStatus::SUCCESS)
        value = static_cast<int32_t>(raw);
    return status;
}

inline int32_t BTFieldCodec::readField(uint32_t offset, Type type, int64_t& value) const
{
    int32_t status = BTFrameStatus::INCORRECT_DATA_SIZE;
    switch (type) {
    case Type::U8: {
        uint8_t v = 0;
        if ((status = readU8(offset, v)) == BTFrameStatus::SUCCESS)
            value = v;
        break;
    }
    case Type::I8: {
        int8_t v = 0;
        if ((status = readI8(offset, v)) == BTFrameStatus::SUCCESS)
            value = v;
        break;
    }
    case Type::U16: {
        uint16_t v = 0;
        if ((status = readU16(offset, v)) == BTFrameStatus::SUCCESS)
            value = v;
        break;
    }
    case Type::I16: {
        int16_t v = 0;
        if ((status = readI16(offset, v)) == BTFrameStatus::SUCCESS)
            value = v;
        break;
    }
    case Type::U32: {
        uint32_t v = 0;
        if ((status = readU32(offset, v)) == BTFrameStatus::SUCCESS)
            value = v;
        break;
    }
    case Type::I32: {
        int32_t v = 0;
        if ((status = readI32(offset, v)) == BTFrameStatus::SUCCESS)
            value = v;
        break;
    }
    }
    return status;
}
