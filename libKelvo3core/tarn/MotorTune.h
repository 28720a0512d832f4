// MotorTune: the motor tuning item (128-byte value).
// Its value passes through unchanged, like a plain item's.
#pragma once

#include "tarn/AlpRef.h"
#include "tarn/OctetData.h"

namespace AlpRefHandlerImplementationPkg {

class MotorTune : public AlpRef {
public:
    int getValueSize() const override { return 128; }
    // A copy of count words, count * 2 bytes long.
    OctetData getWordsCopy(const uint16_t* words, uint16_t count) const { return copyOfWords(words, count); }
};

} // namespace AlpRefHandlerImplementationPkg
