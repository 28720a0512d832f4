// BTFrameCurveV56: reads the curve record of a battery tool of API versions 56 to 62: the V50 record with a calibration
// divisor at 70 (16.16; 0 leaves the torque coefficient as it is).
// Layout and rules in the .cpp; the decoding is BTFrameCurveReader's.
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameCurveReader.h"

class BTFrameCurveV56 : public BTFrameCurveReader {
public:
    BTFrameCurveV56();
    ~BTFrameCurveV56() override = default;
};
