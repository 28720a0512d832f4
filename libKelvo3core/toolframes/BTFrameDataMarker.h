// BTFrameDataMarker: the codec interface of the battery tool's data marker (a list's GUID); one concrete codec per
// record layout, named after the interface version that introduced the layout. No data. A build returns true when it
// appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class UniqueIdentifier;

class BTFrameDataMarker {
public:
    BTFrameDataMarker() = default;
    BTFrameDataMarker(const BTFrameDataMarker&) = delete;
    BTFrameDataMarker& operator=(const BTFrameDataMarker&) = delete;
    virtual ~BTFrameDataMarker() = default;

    // 0 when written, 1 when not.
    virtual int32_t build(RhpBinary& aBuffer, const UniqueIdentifier& identifier) = 0;
    virtual int32_t extract(UniqueIdentifier& identifier, const RhpBinary& aBuffer) = 0;
};
