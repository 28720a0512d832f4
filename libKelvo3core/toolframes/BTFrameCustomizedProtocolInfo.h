// BTFrameCustomizedProtocolInfo: the codec interface of the battery tool's customised-protocol information record; one
// concrete codec per record layout, named after the interface version that introduced the layout. No data. A build
// returns true when it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus
// code. Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class UniqueIdentifier;

class BTFrameCustomizedProtocolInfo {
public:
    BTFrameCustomizedProtocolInfo() = default;
    BTFrameCustomizedProtocolInfo(const BTFrameCustomizedProtocolInfo&) = delete;
    BTFrameCustomizedProtocolInfo& operator=(const BTFrameCustomizedProtocolInfo&) = delete;
    virtual ~BTFrameCustomizedProtocolInfo() = default;

    virtual bool build(RhpBinary& aBuffer, const UniqueIdentifier& identifier, uint16_t value,
                       const RhpBinary& protocolData)
        = 0;
    virtual int32_t extract(UniqueIdentifier& identifier, const RhpBinary& aBuffer) = 0;
};
