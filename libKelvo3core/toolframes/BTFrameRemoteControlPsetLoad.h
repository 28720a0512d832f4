// BTFrameRemoteControlPsetLoad: the codec interface of the battery tool's remote program load; one concrete codec per
// record layout, named after the interface version that introduced the layout. No data. A build returns true when it
// appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameRemoteControlPsetLoad {
public:
    BTFrameRemoteControlPsetLoad() = default;
    BTFrameRemoteControlPsetLoad(const BTFrameRemoteControlPsetLoad&) = delete;
    BTFrameRemoteControlPsetLoad& operator=(const BTFrameRemoteControlPsetLoad&) = delete;
    virtual ~BTFrameRemoteControlPsetLoad() = default;

    virtual bool build(RhpBinary& aBuffer, uint32_t psetNumber) = 0;
    virtual int32_t extract(uint32_t& psetNumber, const RhpBinary& aBuffer) = 0;
};
