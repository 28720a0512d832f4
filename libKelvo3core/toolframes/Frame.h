// Frame: the abstract frame, a header plus a payload; refers to a header that it does not own. A concrete frame
// holds its header, links it with setItsFrameHeader after construction and destroys it itself.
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
    // Clears the link; the header is left alone.
    virtual ~Frame();

    FrameHeader* getItsFrameHeader() const { return itsFrameHeader; }
    void setItsFrameHeader(FrameHeader* header) { itsFrameHeader = header; }
    // The header's frame id, -1 without a header.
    int32_t getFrameId() const;

    // Reads the payload; 0 on success.
    virtual int32_t decode(const RhpBinary& buffer) = 0;
    // The bytes of encodeText, without a terminating 0.
    virtual RhpBinary encodeBinary() const;
    // The whole frame as text; empty here.
    virtual RhpString encodeText() const;

protected:
    // Drops the link to the header (never frees it).
    void cleanUpRelations();

private:
    FrameHeader* itsFrameHeader = nullptr;
};
