// BTFrameRemovableAccessoryParameter: the codec interface of the battery tool's removable-accessory parameter record;
// one concrete codec per record layout, named after the interface version that introduced the layout. No data. A build
// returns true when it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus
// code. Not thread-safe: used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"

#include <cstdint>

class RemovableAccessory;

class BTFrameRemovableAccessoryParameter {
public:
    BTFrameRemovableAccessoryParameter() = default;
    BTFrameRemovableAccessoryParameter(const BTFrameRemovableAccessoryParameter&) = delete;
    BTFrameRemovableAccessoryParameter& operator=(const BTFrameRemovableAccessoryParameter&) = delete;
    virtual ~BTFrameRemovableAccessoryParameter() = default;

    virtual bool build(RhpBinary& aBuffer, const RemovableAccessory& accessory) = 0;
    virtual int32_t extract(RemovableAccessory& accessory, const RhpBinary& aBuffer) = 0;
};
