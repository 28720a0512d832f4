// BTFrameRemoteControlStartFixture: the codec interface of the battery tool's fixture remote-control trigger command;
// one concrete codec per record layout, named after the interface version that introduced the layout. No data. A build
// returns true when it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus
// code. Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameRemoteControlStartFixture {
public:
    BTFrameRemoteControlStartFixture() = default;
    BTFrameRemoteControlStartFixture(const BTFrameRemoteControlStartFixture&) = delete;
    BTFrameRemoteControlStartFixture& operator=(const BTFrameRemoteControlStartFixture&) = delete;
    virtual ~BTFrameRemoteControlStartFixture() = default;

    virtual bool build(RhpBinary& aBuffer, bool release) = 0;
};
