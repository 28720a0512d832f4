/*
 * Reads and writes integers, raw bytes and text at offsets in a borrowed byte range. Each read or
 * write first asks at or writableAt for a pointer to the whole field, and a null answer ends it
 * before a byte is touched, so no field is half written. A view narrows the range and keeps the
 * same bytes, so writes through it show in the parent.
 */
#include "toolframes/BTFieldCodec.h"

#include "toolframes/BTFrameStatus.h"

#include <cstring>

// Null data forces the size to 0, so a non-empty access fails the range check whatever size was
// passed.
BTFieldCodec::BTFieldCodec(const uint8_t* data, uint32_t size) : itsData(data), itsSize(data != nullptr ? size : 0) {}

BTFieldCodec::BTFieldCodec(uint8_t* data, uint32_t size)
    : itsData(data), itsWritable(data), itsSize(data != nullptr ? size : 0)
{
}

// A length that is too long is cut, not refused: view(90, 20) on 100 bytes covers 10. An offset
// equal to the size gives an empty view that still has a data pointer, while a larger offset gives
// a default one without.
BTFieldCodec BTFieldCodec::view(uint32_t offset, uint32_t length) const
{
    BTFieldCodec part;
    if (itsData == nullptr || offset > itsSize)
        return part;
    const uint32_t left = itsSize - offset;
    part.itsData = itsData + offset;
    part.itsWritable = itsWritable != nullptr ? itsWritable + offset : nullptr;
    part.itsSize = length < left ? length : left;
    return part;
}

int32_t BTFieldCodec::readU16LE(uint32_t offset, uint16_t& value) const
{
    const uint8_t* p = at(offset, 2);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    value = static_cast<uint16_t>(p[0] | (p[1] << 8));
    return BTFrameStatus::SUCCESS;
}

int32_t BTFieldCodec::readU32LE(uint32_t offset, uint32_t& value) const
{
    const uint8_t* p = at(offset, 4);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    // The bytes are widened to unsigned before shifting, because a top byte of 0x80 or more would
    // not fit a signed int after a shift by 24.
    value = p[0] | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16)
            | (static_cast<uint32_t>(p[3]) << 24);
    return BTFrameStatus::SUCCESS;
}

// A null destination is accepted when count is 0, and memcpy is then skipped because it must not
// be given a null pointer.
int32_t BTFieldCodec::readBytes(uint32_t offset, uint32_t count, uint8_t* destination) const
{
    const uint8_t* p = at(offset, count);
    if (p == nullptr || (destination == nullptr && count != 0))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    if (count != 0)
        std::memcpy(destination, p, count);
    return BTFrameStatus::SUCCESS;
}

// The whole n bytes must lie in the range even if the text ends sooner. A field of 8 bytes holding
// "AB" and then zeros gives a text of length 2.
int32_t BTFieldCodec::readText(uint32_t offset, uint32_t n, OMString& text) const
{
    const uint8_t* p = at(offset, n);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    const void* zero = n != 0 ? std::memchr(p, 0, n) : nullptr;
    const uint32_t length = zero != nullptr ? static_cast<uint32_t>(static_cast<const uint8_t*>(zero) - p) : n;
    text = OMString(std::string(reinterpret_cast<const char*>(p), length));
    return BTFrameStatus::SUCCESS;
}

int32_t BTFieldCodec::writeU8(uint32_t offset, uint8_t value)
{
    uint8_t* p = writableAt(offset, 1);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    p[0] = value;
    return BTFrameStatus::SUCCESS;
}

int32_t BTFieldCodec::writeU16(uint32_t offset, uint16_t value)
{
    uint8_t* p = writableAt(offset, 2);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
    return BTFrameStatus::SUCCESS;
}

int32_t BTFieldCodec::writeU32(uint32_t offset, uint32_t value)
{
    uint8_t* p = writableAt(offset, 4);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    p[0] = static_cast<uint8_t>(value >> 24);
    p[1] = static_cast<uint8_t>(value >> 16);
    p[2] = static_cast<uint8_t>(value >> 8);
    p[3] = static_cast<uint8_t>(value);
    return BTFrameStatus::SUCCESS;
}

int32_t BTFieldCodec::writeU16LE(uint32_t offset, uint16_t value)
{
    uint8_t* p = writableAt(offset, 2);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    return BTFrameStatus::SUCCESS;
}

int32_t BTFieldCodec::writeU32LE(uint32_t offset, uint32_t value)
{
    uint8_t* p = writableAt(offset, 4);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value >> 16);
    p[3] = static_cast<uint8_t>(value >> 24);
    return BTFrameStatus::SUCCESS;
}

// Signed and unsigned types of one width share a branch, since the cast keeps just the low bits.
// There is no range check: -2 as I16 writes FF FE, and 300 as U8 writes 44.
int32_t BTFieldCodec::writeField(uint32_t offset, Type type, int64_t value)
{
    switch (widthOf(type)) {
    case 1:
        return writeU8(offset, static_cast<uint8_t>(value));
    case 2:
        return writeU16(offset, static_cast<uint16_t>(value));
    default:
        return writeU32(offset, static_cast<uint32_t>(value));
    }
}

int32_t BTFieldCodec::writeBytes(uint32_t offset, const uint8_t* source, uint32_t count)
{
    uint8_t* p = writableAt(offset, count);
    if (p == nullptr || (source == nullptr && count != 0))
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    // memmove allows the source to overlap the target, so bytes can be shifted within the same
    // range.
    if (count != 0)
        std::memmove(p, source, count);
    return BTFrameStatus::SUCCESS;
}

int32_t BTFieldCodec::writeText(uint32_t offset, const OMString& text, uint32_t n)
{
    uint8_t* p = writableAt(offset, n);
    if (p == nullptr)
        return BTFrameStatus::INCORRECT_DATA_SIZE;
    const std::string& s = text.str();
    // Sizes are compared before the cast, so a very long text is cut to n and not to a wrapped
    // size. With n = 8, "AB" gives 2 bytes and 6 zeros, while 10 characters give the first 8,
    // which readText returns in full.
    const uint32_t copied = s.size() < n ? static_cast<uint32_t>(s.size()) : n;
    if (copied != 0)
        std::memcpy(p, s.data(), copied);
    if (n > copied)
        std::memset(p + copied, 0, n - copied);
    return BTFrameStatus::SUCCESS;
}
