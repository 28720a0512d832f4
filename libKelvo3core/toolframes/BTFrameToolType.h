// BTFrameToolType: the codec interface of the battery tool's tool type; one concrete codec per record layout, named
// after the interface version that introduced the layout. No data. A build returns true when it appended its record,
// unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the thread of
// the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameToolType {
public:
    BTFrameToolType() = default;
    BTFrameToolType(const BTFrameToolType&) = delete;
    BTFrameToolType& operator=(const BTFrameToolType&) = delete;
    virtual ~BTFrameToolType() = default;

    virtual bool build(RhpBinary& aBuffer, uint32_t family, uint32_t type, bool flag1, bool flag2, bool flag3,
                       bool flag4, bool flag5)
        = 0;
    virtual int32_t extract(const RhpBinary& aBuffer, uint32_t& family, uint32_t& type, bool& flag1, bool& flag2,
                            bool& flag3, bool& flag4, bool& flag5)
        = 0;
};
