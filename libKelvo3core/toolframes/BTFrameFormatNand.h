// BTFrameFormatNand: the codec interface of the battery tool's result-memory format command; one concrete codec per
// record layout, named after the interface version that introduced the layout. No data. A build returns true when it
// appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMList.h"

#include <cstdint>

class BTFrameFormatNand {
public:
    BTFrameFormatNand() = default;
    BTFrameFormatNand(const BTFrameFormatNand&) = delete;
    BTFrameFormatNand& operator=(const BTFrameFormatNand&) = delete;
    virtual ~BTFrameFormatNand() = default;

    // Appends the command records to records.
    virtual bool build(OMList<RhpBinary>& records, uint16_t value) = 0;
};
