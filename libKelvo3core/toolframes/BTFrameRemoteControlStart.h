// BTFrameRemoteControlStart: the codec interface of the battery tool's remote-control trigger command; one concrete
// codec per record layout, named after the interface version that introduced the layout. No data. A build returns true
// when it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-
// safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameRemoteControlStart {
public:
    BTFrameRemoteControlStart() = default;
    BTFrameRemoteControlStart(const BTFrameRemoteControlStart&) = delete;
    BTFrameRemoteControlStart& operator=(const BTFrameRemoteControlStart&) = delete;
    virtual ~BTFrameRemoteControlStart() = default;

    virtual bool build(RhpBinary& aBuffer, bool release, uint16_t value) = 0;
};
