// HWSerialNumber: the device's hardware serial number item (6-byte value). Its value passes through unchanged;
// getSerialNumberText renders its words as the serial number or "Checksum error".
#pragma once

#include "tarn/AlpRef.h"

namespace AlpRefHandlerImplementationPkg {

class HWSerialNumber : public AlpRef {
public:
    int getValueSize() const override { return 6; }
    // Words 0 to 2 (fewer give "Checksum error"): when word 2 equals low(word 0) + low(word 1) + high(word 1)
    // as 16 bits, the decimal of low(word 0) * 65536 + word 1; zero-terminated.
    virtual OctetData getSerialNumberText(const uint16_t* words, uint16_t count) const;
};

} // namespace AlpRefHandlerImplementationPkg
