// BTFrameCurveV47: reads the curve record of a battery tool of API versions 47 to 49: the V42 record with the result
// type at 26 and the following fields two bytes on.
// Layout and rules in the .cpp; the decoding is BTFrameCurveReader's.
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameCurveReader.h"

class BTFrameCurveV47 : public BTFrameCurveReader {
public:
    BTFrameCurveV47();
    ~BTFrameCurveV47() override = default;
};
