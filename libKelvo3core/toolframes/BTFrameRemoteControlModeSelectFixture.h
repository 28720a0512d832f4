// BTFrameRemoteControlModeSelectFixture: the codec interface of the battery tool's fixture remote-control mode
// command; one concrete codec per record layout, named after the interface version that introduced the layout. No
// data. A build returns true when it appended its record, unless its comment gives a status; an extract returns a
// BTFrameStatus code. Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameRemoteControlModeSelectFixture {
public:
    BTFrameRemoteControlModeSelectFixture() = default;
    BTFrameRemoteControlModeSelectFixture(const BTFrameRemoteControlModeSelectFixture&) = delete;
    BTFrameRemoteControlModeSelectFixture& operator=(const BTFrameRemoteControlModeSelectFixture&) = delete;
    virtual ~BTFrameRemoteControlModeSelectFixture() = default;

    virtual bool build(RhpBinary& aBuffer, uint32_t mode) = 0;
};
