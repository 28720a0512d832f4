// BTFrameSetMaintenanceMode: the codec interface of the battery tool's maintenance-mode command; one concrete codec
// per record layout, named after the interface version that introduced the layout. No data. A build returns true when
// it appended its record, unless its comment gives a status; an extract returns a BTFrameStatus code. Not thread-safe:
// used on the thread of the tool session that owns it.
#pragma once

#include "base/RhpBinary.h"
#include "framework/OMList.h"

#include <cstdint>

class BTFrameSetMaintenanceMode {
public:
    BTFrameSetMaintenanceMode() = default;
    BTFrameSetMaintenanceMode(const BTFrameSetMaintenanceMode&) = delete;
    BTFrameSetMaintenanceMode& operator=(const BTFrameSetMaintenanceMode&) = delete;
    virtual ~BTFrameSetMaintenanceMode() = default;

    // items: the maintenance item numbers (0 to 11).
    virtual bool build(RhpBinary& aBuffer, bool enter, const OMList<uint32_t>& items) = 0;
};
