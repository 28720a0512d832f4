// FeldraIODeviceMsg: one CAN message of an IO device: message code and node (the parts of the CAN identifier),
// data length, command (data byte 0) and data bytes 1 to 7. Decoded from a received 14-byte frame (a shorter
// frame is refused: nothing is read from it) and encoded into the 11-byte send form.
// Not thread-safe: a plain value.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"

#include <cstdint>

class FeldraIODeviceMsg : public virtual Loggable {
public:
    static constexpr uint32_t kReceivedFrameLength = 14;
    static constexpr uint32_t kSendFrameLength = 11;
    static constexpr uint32_t kDataBytes = 7;

    FeldraIODeviceMsg() = default;
    // Decodes a received frame; a frame shorter than 14 bytes is refused (logged) and leaves every field 0.
    explicit FeldraIODeviceMsg(const RhpBinary& frame);
    virtual ~FeldraIODeviceMsg() = default;

    // The 11-byte send form; the caller owns it.
    RhpBinary* newFrame() const;
    // False for a received frame that was refused.
    bool isDecoded() const { return m_decoded; }

    int32_t getICommand() const { return iCommand; }
    void setICommand(int32_t command) { iCommand = command; }
    int32_t getIMsgCode() const { return iMsgCode; }
    void setIMsgCode(int32_t code) { iMsgCode = code; }
    uint8_t getAData(uint32_t position) const { return position < kDataBytes ? aData[position] : 0; }
    void setAData(uint32_t position, uint8_t value)
    {
        if (position < kDataBytes)
            aData[position] = value;
    }
    uint8_t getUcDataLength() const { return ucDataLength; }
    void setUcDataLength(uint8_t length) { ucDataLength = length; }
    uint8_t getUcNodeId() const { return ucNodeId; }
    void setUcNodeId(uint8_t node) { ucNodeId = node; }

private:
    int32_t iCommand = 0;
    int32_t iMsgCode = 0;
    uint8_t aData[kDataBytes] = {0, 0, 0, 0, 0, 0, 0};
    uint8_t ucDataLength = 0;
    uint8_t ucNodeId = 0;
    bool m_decoded = true;
};
