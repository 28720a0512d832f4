// BTFrameCurveV42: reads the curve record of a battery tool of API versions 42 to 46: a stored point count, two extra
// point records merged with the ring samples by their sample index, a 32-bit curve number; angles keep the sign of the
// raw values.
// Layout and rules in the .cpp; the decoding is BTFrameCurveReader's.
// Stateless: one object serves every call of a tool's session; not shared between threads.
#pragma once

#include "toolframes/BTFrameCurveReader.h"

class BTFrameCurveV42 : public BTFrameCurveReader {
public:
    BTFrameCurveV42();
    ~BTFrameCurveV42() override = default;
};
