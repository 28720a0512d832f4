// BTFrameSetLegacyMode: the codec interface of the battery tool's legacy-mode command; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameSetLegacyMode {
public:
    BTFrameSetLegacyMode() = default;
    BTFrameSetLegacyMode(const BTFrameSetLegacyMode&) = delete;
    BTFrameSetLegacyMode& operator=(const BTFrameSetLegacyMode&) = delete;
    virtual ~BTFrameSetLegacyMode() = default;

    virtual bool build(RhpBinary& aBuffer, bool on) = 0;
};
