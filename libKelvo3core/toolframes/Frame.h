// Frame: the abstract frame; refers to a header that it does not own.
// Not thread-safe: a frame is used on one thread from construction to destruction.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMString.h"
#include "toolframes/FrameHeader.h"

#include <cstdint>

class Frame {
public:
    Frame() = default;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    virtual ~Frame();

    FrameHeader* getHeader() const { return itsHeader; }
    void setHeader(FrameHeader* header) { itsHeader = header; }
    // The header's frame id, -1 without a header.
    int32_t getFrameId() const;

    virtual int32_t decode(const RhpBinary& buffer) = 0;
    // The bytes of encodeText.
    virtual RhpBinary encodeBinary() const;
    virtual RhpString encodeText() const;

private:
    FrameHeader* itsHeader = nullptr;
};
