// Byte order and byte search functions: big-endian fields appended to and read from device frames, in-place
// byte swaps, byte-pattern searches and byte ranges cut into text. Thread-safe (no state).
#pragma once

#include "framework/OMString.h"

#include <cstddef>
#include <cstdint>
#include <string>

class RhpBinary;

// Append one value, most significant byte first, to the end of the buffer.
void appendInt16BE(RhpBinary& buffer, int16_t value);
void appendUInt16BE(RhpBinary& buffer, uint16_t value);
void appendInt32BE(RhpBinary& buffer, int32_t value);
void appendUInt32BE(RhpBinary& buffer, uint32_t value);
void appendInt64BE(RhpBinary& buffer, int64_t value);
void appendUInt64BE(RhpBinary& buffer, uint64_t value);
// Exactly length bytes: the text cut at length, padded with zero bytes.
void appendFixedText(RhpBinary& buffer, const OMString& text, uint32_t length);
void appendZeroBytes(RhpBinary& buffer, uint32_t count);

// Read one big-endian value at offset and advance offset by its width. The frames read are outside input:
// a value that does not lie wholly inside [0, size) (or a null data pointer) is not read; the result is 0
// (the empty text) and offset is left unchanged.
int16_t readInt16BE(const uint8_t* data, uint32_t size, uint32_t& offset);
uint16_t readUInt16BE(const uint8_t* data, uint32_t size, uint32_t& offset);
int32_t readInt32BE(const uint8_t* data, uint32_t size, uint32_t& offset);
uint32_t readUInt32BE(const uint8_t* data, uint32_t size, uint32_t& offset);
int64_t readInt64BE(const uint8_t* data, uint32_t size, uint32_t& offset);
uint64_t readUInt64BE(const uint8_t* data, uint32_t size, uint32_t& offset);
// The length bytes at offset, cut at the first zero byte; offset advances by length.
OMString readFixedText(const uint8_t* data, uint32_t size, uint32_t& offset, uint32_t length);

// False on the supported (little-endian) platforms.
bool isBigEndianHost();
// An unsigned integer with its bytes in the opposite order.
template <typename U>
U reverseByteOrder(U value)
{
    U out = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        out = static_cast<U>((out << 8) | (value & 0xFFu));
        value = static_cast<U>(value >> 8);
    }
    return out;
}
// Exchange the bytes of count 16-bit values (reverse those of count 32-bit values) in place.
void swapBytes16(uint32_t count, uint16_t* values);
void swapBytes32(uint32_t count, uint32_t* values);

// Index of the first (last) occurrence of the pattern, or -1 (also for an empty pattern).
int32_t findBytes(const uint8_t* buffer, uint32_t bufferLength, const uint8_t* pattern, uint32_t patternLength);
int32_t findBytesReverse(const uint8_t* buffer, uint32_t bufferLength, const uint8_t* pattern, uint32_t patternLength);
// The bytes [start, end): cut at the first zero byte (OMString) or kept whole (standard string).
// Empty when end - start < 1.
void bytesToText(const uint8_t* buffer, int32_t start, int32_t end, OMString& out);
void bytesToStdText(const uint8_t* buffer, int32_t start, int32_t end, std::string& out);

// True when the name, from its first '.' to its end, equals the extension (which starts with its '.').
bool hasExtension(const OMString& fileName, const OMString& extension);
