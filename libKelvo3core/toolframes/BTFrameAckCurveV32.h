// BTFrameAckCurveV32: the acknowledgement that the session writes to the tool's "Curve" reference after it
// has read a curve: the index of the curve, as one big-endian 16-bit word. Serves every API version.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameAckCurve.h"

#include <cstdint>

class BTFrameAckCurveV32 : public BTFrameAckCurve, public virtual Loggable {
public:
    BTFrameAckCurveV32() = default;
    ~BTFrameAckCurveV32() override = default;

    // Appends the low 16 bits of the number, high byte first (a number above 65535 is cut); always true.
    bool build(RhpBinary& aBuffer, const int32_t& curveNumber) override;
};
