// BTFrameCurve: the codec interface of the battery tool's stored curve record; one concrete codec per record layout,
// named after the interface version that introduced the layout. No data. A build returns true when it appended its
// record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class Curve;
class ToolParameters;

class BTFrameCurve {
public:
    BTFrameCurve() = default;
    BTFrameCurve(const BTFrameCurve&) = delete;
    BTFrameCurve& operator=(const BTFrameCurve&) = delete;
    virtual ~BTFrameCurve() = default;

    // True when 1 <= size <= the version's largest curve record.
    virtual bool checkSize(uint32_t size) const = 0;
    // Decodes the record into curve; spindleNumber is handed on to the curve reader.
    virtual int32_t extract(Curve& curve, const RhpBinary& aBuffer, ToolParameters& tool, int32_t unitNumber,
                            int32_t spindleNumber)
        = 0;
};
