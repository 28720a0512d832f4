// BTFrameAPStatus: the codec interface of the battery tool's assembly-process status; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class APStatusBT;

class BTFrameAPStatus {
public:
    BTFrameAPStatus() = default;
    BTFrameAPStatus(const BTFrameAPStatus&) = delete;
    BTFrameAPStatus& operator=(const BTFrameAPStatus&) = delete;
    virtual ~BTFrameAPStatus() = default;

    virtual bool build(RhpBinary& aBuffer, const APStatusBT& status) = 0;
    virtual int32_t extract(APStatusBT& status, const RhpBinary& aBuffer) = 0;
};
