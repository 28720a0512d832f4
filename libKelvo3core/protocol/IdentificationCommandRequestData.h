// IdentificationCommandRequestData: the command payload that sends an identification block: every byte of the
// block (the separator included) followed by one separator. Remembers the length of the payload last decoded.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"

#include <cstdint>

class IdentificationCommandRequestData : public CommandRequestData {
public:
    IdentificationCommandRequestData() { iPayloadLength = 0; }

    // 0 for an empty payload or one that ends with the separator (the block is the bytes before it); -1
    // otherwise, a negative length included.
    int32_t decode(char* text, int32_t length) override;
    RhpString encode() const override;
    RhpBinary encodeBinary() const override;

    const RhpBinary& getIdentification() const { return aIdentification; }
    void setIdentification(const RhpBinary& value) { aIdentification = value; }
    int32_t getPayloadLength() const { return iPayloadLength; }

private:
    RhpBinary aIdentification;
    int32_t iPayloadLength;
};
