// BTFrameToolOutputs: the codec interface of the battery tool's tool outputs; one concrete codec per record layout,
// named after the interface version that introduced the layout. No data. A build returns true when it appended its
// record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameToolOutputs {
public:
    BTFrameToolOutputs() = default;
    BTFrameToolOutputs(const BTFrameToolOutputs&) = delete;
    BTFrameToolOutputs& operator=(const BTFrameToolOutputs&) = delete;
    virtual ~BTFrameToolOutputs() = default;

    // False, nothing appended, above 65535.
    virtual bool build(RhpBinary& aBuffer, uint32_t outputs) = 0;
};
