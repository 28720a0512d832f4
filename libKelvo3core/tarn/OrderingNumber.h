// OrderingNumber: the device's ordering number item (28-byte value). Its value passes through unchanged;
// getOrderingNumberText renders words 11 to 13 as text.
#pragma once

#include "tarn/AlpRef.h"

namespace AlpRefHandlerImplementationPkg {

class OrderingNumber : public AlpRef {
public:
    int getValueSize() const override { return 28; }
    // Word 11 and word 12 in decimal, each followed by " ", then the low byte of word 13 in decimal when its
    // high byte is 0 or 'Z'; zero-terminated. Words the buffer does not hold are not read (empty text).
    OctetData getOrderingNumberText(const uint16_t* words, uint16_t count) const;
};

} // namespace AlpRefHandlerImplementationPkg
