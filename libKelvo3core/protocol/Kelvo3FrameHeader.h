// Kelvo3FrameHeader: the 30-character text header of every controller frame (sender id, client id, protocol
// version, frame id, payload length in bytes, reserved characters).
// Not thread-safe: a header belongs to one frame and is used on that frame's thread.
#pragma once

#include "base/Loggable.h"
#include "toolframes/FrameHeader.h"

#include <cstdint>

class Kelvo3FrameHeader : public FrameHeader, public virtual Loggable {
public:
    static constexpr int32_t kHeaderLength = 30;
    // Largest payload length of protocol version 3 or lower, and of version 4 or higher.
    static constexpr int32_t kMaxLengthUpToVersion3 = 999999;
    static constexpr int32_t kMaxLength = 99999999;

    Kelvo3FrameHeader() = default;
    Kelvo3FrameHeader(const Kelvo3FrameHeader&) = default;
    Kelvo3FrameHeader& operator=(const Kelvo3FrameHeader&) = default;
    ~Kelvo3FrameHeader() override = default;

    int32_t decode(const RhpBinary& buffer) override;
    // Empty when the length is negative or longer than the protocol version allows (logged).
    RhpString encode(int32_t payloadLength) const override;
    int32_t getPayloadLength() const override { return iPayloadLength; }
    int32_t getFrameId() const override { return iIdFrame; }
    int32_t getHeaderLength() const override { return kHeaderLength; }
    // Reads the first 30 bytes; 0 on success, -1 for a short buffer, a frame id or protocol version of 0, or a
    // payload length that is negative or beyond the version's limit (the length then reads as 0).
    virtual int32_t decode(const char* bytes, int32_t length);

    void setPayloadLength(int32_t value) { iPayloadLength = value; }
    int32_t getClientId() const { return iClientId; }
    void setClientId(int32_t value) { iClientId = value; }
    void setFrameId(int32_t value) { iIdFrame = value; }
    int32_t getSenderId() const { return iSenderId; }
    void setSenderId(int32_t value) { iSenderId = value; }
    int32_t getProtocolVersion() const { return iProtocolVersion; }
    void setProtocolVersion(int32_t value) { iProtocolVersion = value; }
    const RhpString& getReserved() const { return sReserved; }
    void setReserved(const RhpString& value) { sReserved = value; }

    // Largest payload length that a header of that protocol version can carry.
    static int32_t maxPayloadLength(int32_t protocolVersion);

    // Every field but the payload length.
    friend bool operator==(const Kelvo3FrameHeader& a, const Kelvo3FrameHeader& b);
    friend bool operator!=(const Kelvo3FrameHeader& a, const Kelvo3FrameHeader& b) { return !(a == b); }

private:
    int32_t iPayloadLength = 0;
    int32_t iClientId = 0;
    int32_t iIdFrame = 0;
    int32_t iSenderId = 2;
    int32_t iProtocolVersion = 1;
    RhpString sReserved;
};
