// BootSW: the version item of the device's boot software (6-byte value). A read value becomes version text.
#pragma once

#include "tarn/AlpRef.h"

namespace AlpRefHandlerImplementationPkg {

class BootSW : public AlpRef {
public:
    int getValueSize() const override { return 6; }
    // value becomes the first three words in unsigned decimal joined by "." and a zero byte (1, 0, 7 give
    // "1.0.7"). Fewer words give only the words there are; none gives the zero byte alone.
    void unpackValue(const uint16_t* words, uint16_t count, OctetData& value) const override;
};

} // namespace AlpRefHandlerImplementationPkg
