// BTFrameToolLocks: the codec interface of the battery tool's tool-lock record; one concrete codec per record layout,
// named after the interface version that introduced the layout. No data. A build returns true when it appended its
// record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMList.h"

#include <cstdint>

class ToolLocksBT;

class BTFrameToolLocks {
public:
    BTFrameToolLocks() = default;
    BTFrameToolLocks(const BTFrameToolLocks&) = delete;
    BTFrameToolLocks& operator=(const BTFrameToolLocks&) = delete;
    virtual ~BTFrameToolLocks() = default;

    // One record.
    virtual bool build(RhpBinary& aBuffer, const ToolLocksBT& locks) = 0;
    // The locks split over as many records as the version needs, each built by the form above and appended to records;
    // true when records is not empty.
    virtual bool build(OMList<RhpBinary>& records, const ToolLocksBT& locks) = 0;
    virtual int32_t extract(ToolLocksBT& locks, const RhpBinary& aBuffer) = 0;
};
