// BTFrameCurveV33: reads the curve record of a battery tool of API versions 33 to 35: the V32 record with a 32-bit
// curve number at 110; samples stored unrounded, the start torque to 3 decimals.
// Layout and rules in the .cpp; the decoding is BTFrameCurveReader's.
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameCurveReader.h"

class BTFrameCurveV33 : public BTFrameCurveReader {
public:
    BTFrameCurveV33();
    ~BTFrameCurveV33() override = default;

protected:
    // For the later record that keeps this one's rules with a layout of its own.
    explicit BTFrameCurveV33(const BTCurveLayout& layout) : BTFrameCurveReader(layout) {}
};
