// BTFrameCurveV50: reads the curve record of a battery tool of API versions 50 to 55: the V47 header with 16-byte
// samples (16-bit current and speed, no torque rate) and the elapsed time.
// Layout and rules in the .cpp; the decoding is BTFrameCurveReader's.
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameCurveReader.h"

class BTFrameCurveV50 : public BTFrameCurveReader {
public:
    BTFrameCurveV50();
    ~BTFrameCurveV50() override = default;
};
