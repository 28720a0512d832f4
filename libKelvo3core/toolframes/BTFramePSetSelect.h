// BTFramePSetSelect: the codec interface of the battery tool's program selection record; one concrete codec per record
// layout, named after the interface version that introduced the layout. No data. A build returns true when it appended
// its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class PSetSelectBT;

class BTFramePSetSelect {
public:
    BTFramePSetSelect() = default;
    BTFramePSetSelect(const BTFramePSetSelect&) = delete;
    BTFramePSetSelect& operator=(const BTFramePSetSelect&) = delete;
    virtual ~BTFramePSetSelect() = default;

    virtual bool build(RhpBinary& aBuffer, const PSetSelectBT& selection) = 0;
    virtual int32_t extract(PSetSelectBT& selection, const RhpBinary& aBuffer) = 0;
};
