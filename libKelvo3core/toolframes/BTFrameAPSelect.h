// BTFrameAPSelect: the codec interface of the battery tool's assembly-process selection record; one concrete codec per
// record layout, named after the interface version that introduced the layout. No data. A build returns true when it
// appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class APSelectBT;

class BTFrameAPSelect {
public:
    BTFrameAPSelect() = default;
    BTFrameAPSelect(const BTFrameAPSelect&) = delete;
    BTFrameAPSelect& operator=(const BTFrameAPSelect&) = delete;
    virtual ~BTFrameAPSelect() = default;

    virtual bool build(RhpBinary& aBuffer, const APSelectBT& selection) = 0;
    virtual int32_t extract(APSelectBT& selection, const RhpBinary& aBuffer) = 0;
};
