// BTFrameAckGUID: the codec interface of the battery tool's acknowledgement of a stored record by its GUID; one
// concrete codec per record layout, named after the interface version that introduced the layout. No data. A build
// returns true when it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus
// code. Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class UniqueIdentifier;

class BTFrameAckGUID {
public:
    BTFrameAckGUID() = default;
    BTFrameAckGUID(const BTFrameAckGUID&) = delete;
    BTFrameAckGUID& operator=(const BTFrameAckGUID&) = delete;
    virtual ~BTFrameAckGUID() = default;

    virtual bool build(RhpBinary& aBuffer, const UniqueIdentifier& identifier) = 0;
};
