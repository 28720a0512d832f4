// BTFrameSetWirelessMode: the codec interface of the battery tool's wireless mode; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameSetWirelessMode {
public:
    BTFrameSetWirelessMode() = default;
    BTFrameSetWirelessMode(const BTFrameSetWirelessMode&) = delete;
    BTFrameSetWirelessMode& operator=(const BTFrameSetWirelessMode&) = delete;
    virtual ~BTFrameSetWirelessMode() = default;

    virtual bool build(RhpBinary& aBuffer, bool standalone) = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, bool& on) = 0;
};
