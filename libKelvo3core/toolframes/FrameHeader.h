// FrameHeader: the abstract header of a frame exchanged with a controller or a battery tool; no data of its own.
// Not thread-safe: a header belongs to the frame that holds it and is used on that frame's thread.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMString.h"

#include <cstdint>

class FrameHeader {
public:
    FrameHeader() = default;
    FrameHeader(const FrameHeader&) = default;
    FrameHeader& operator=(const FrameHeader&) = default;
    virtual ~FrameHeader() = default;

    // 0 when the bytes held a header, non-zero otherwise.
    virtual int32_t decode(const RhpBinary& buffer) = 0;
    // The header's text for a payload of that many bytes; empty when it cannot be written.
    virtual RhpString encode(int32_t payloadLength) const = 0;
    virtual int32_t getPayloadLength() const = 0;
    virtual int32_t getFrameId() const = 0;
    virtual int32_t getHeaderLength() const = 0;
};
