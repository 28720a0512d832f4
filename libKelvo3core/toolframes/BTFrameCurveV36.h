// BTFrameCurveV36: reads the curve record of a battery tool of API versions 36, 40 and 41: the V33 record with a
// stored point count at 90 (not below the sample count; it bounds the curve's bytes) and the fields after it moved.
// Layout and rules in the .cpp; the decoding is BTFrameCurveReader's.
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameCurveV33.h"

class BTFrameCurveV36 : public BTFrameCurveV33 {
public:
    BTFrameCurveV36();
    ~BTFrameCurveV36() override = default;
};
