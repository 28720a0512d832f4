// OctetData: an owning byte buffer with value semantics that carries raw bytes through the device layers
// (device data item contents, byte strings, the payload of the stack's readable event). Every copy, assignment
// and concatenation copies the bytes. The storage holds one byte more than the length, always 0, so a buffer
// holding text reads as a C string; an empty buffer holds no storage. Running out of memory throws
// BaseClassesPkg::MemoryException, the only exception of the device layers.
// Thread rule: not thread-safe; a buffer belongs to one thread at a time.
#pragma once

#include "framework/OMString.h"

#include <cstdint>

class OctetData {
public:
    OctetData();
    // size bytes whose contents are not cleared.
    explicit OctetData(uint32_t size);
    OctetData(const uint8_t* bytes, uint32_t length);
    // The text with its terminating 0: the length is the text's length + 1.
    explicit OctetData(const char* text);
    OctetData(const OctetData& other);
    OctetData& operator=(const OctetData& other);
    ~OctetData();

    // The bytes of this buffer followed by those of other.
    OctetData operator+(const OctetData& other) const;
    OctetData& operator+=(const OctetData& other);
    void append(const uint8_t* bytes, uint32_t length);
    bool operator==(const OctetData& other) const;
    bool operator!=(const OctetData& other) const;
    void clear();

    uint8_t* getData() const { return itsData; }
    uint32_t getLength() const { return itsLength; }
    bool isEmpty() const { return itsLength == 0; }
    // The first min(length, capacity) bytes; 0 and nothing copied when buffer or data is null.
    uint32_t copyTo(uint8_t* buffer, uint32_t capacity) const;
    uint32_t copyTo(uint8_t* buffer) const;

    // The first bytes in the machine's byte order; 0 when the buffer is too short.
    uint16_t toUInt16() const;
    uint32_t toUInt32() const;
    float toFloat() const;
    // Up to the first 0 byte.
    OMString toString() const;
    // Two upper-case hex digits per byte, no separators.
    OMString toHexString() const;
    // A hex dump, 16 bytes a line under a column header, each line led by its offset.
    OMString dump() const;

private:
    // Sets the length and takes storage of length + 1 bytes, the last one 0 (none for 0).
    void allocate(uint32_t length);
    void release();

    uint32_t itsLength = 0;
    uint8_t* itsData = nullptr;
};
