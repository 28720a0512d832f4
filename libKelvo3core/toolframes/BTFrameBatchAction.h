// BTFrameBatchAction: the codec interface of the battery tool's batch command; one concrete codec per record layout,
// named after the interface version that introduced the layout. No data. A build returns true when it appended its
// record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe: used on the
// thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class BTFrameBatchAction {
public:
    BTFrameBatchAction() = default;
    BTFrameBatchAction(const BTFrameBatchAction&) = delete;
    BTFrameBatchAction& operator=(const BTFrameBatchAction&) = delete;
    virtual ~BTFrameBatchAction() = default;

    virtual bool build(RhpBinary& aBuffer, const int32_t& action, int32_t value) = 0;
};
