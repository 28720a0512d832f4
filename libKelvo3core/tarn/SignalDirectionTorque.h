// SignalDirectionTorque: the torque signal direction item (2-byte value).
// Its value passes through unchanged, like a plain item's.
#pragma once

#include "tarn/AlpRef.h"

namespace AlpRefHandlerImplementationPkg {

class SignalDirectionTorque : public AlpRef {
public:
    int getValueSize() const override { return 2; }
};

} // namespace AlpRefHandlerImplementationPkg
