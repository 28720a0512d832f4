// BTFrameAckCurve: the codec interface of the battery tool's acknowledgement of a stored curve by its number; one
// concrete codec per record layout, named after the interface version that introduced the layout. No data. A build
// returns true when it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus
// code. Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameAckCurve {
public:
    BTFrameAckCurve() = default;
    BTFrameAckCurve(const BTFrameAckCurve&) = delete;
    BTFrameAckCurve& operator=(const BTFrameAckCurve&) = delete;
    virtual ~BTFrameAckCurve() = default;

    virtual bool build(RhpBinary& aBuffer, const int32_t& curveNumber) = 0;
};
