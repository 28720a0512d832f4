// Kelvo3Frame: a controller frame, the 30-character header (held by value) followed by a payload.
// Not thread-safe: a frame is used on one thread from construction to destruction.
#pragma once

#include "base/Loggable.h"
#include "protocol/Kelvo3FrameHeader.h"
#include "toolframes/Frame.h"

#include <cstdint>

class Kelvo3Frame : public Frame, public virtual Loggable {
public:
    Kelvo3Frame() { setItsFrameHeader(&itsKelvo3FrameHeader); }
    ~Kelvo3Frame() override = default;

    // Decodes a copy of the buffer's bytes through decodeData.
    int32_t decode(const RhpBinary& buffer) override;
    RhpString encodeText() const override { return textEncoding(); }
    // Reads a payload of that many bytes in place; 0 on success.
    virtual int32_t decodeData(char* bytes, int32_t length) = 0;
    virtual RhpString textEncoding() const = 0;

    Kelvo3FrameHeader& getFrameHeader() { return itsKelvo3FrameHeader; }
    const Kelvo3FrameHeader& getFrameHeader() const { return itsKelvo3FrameHeader; }
    // 0 when the header decodes from the bytes, -1 otherwise; the payload is left alone.
    int32_t decodeHeader(const char* bytes, int32_t length);

protected:
    // The header text for payload followed by the payload bytes; empty (logged) when the payload cannot be
    // encoded or the header cannot announce its length: nothing is to be sent then.
    RhpBinary joinHeaderAndPayload(bool encodable, const RhpBinary& payload) const;

private:
    Kelvo3FrameHeader itsKelvo3FrameHeader;
};
