// PulsesPerRevolution: the encoder pulses per revolution item (2-byte value).
// Its value passes through unchanged, like a plain item's.
#pragma once

#include "tarn/AlpRef.h"

namespace AlpRefHandlerImplementationPkg {

class PulsesPerRevolution : public AlpRef {
public:
    int getValueSize() const override { return 2; }
};

} // namespace AlpRefHandlerImplementationPkg
