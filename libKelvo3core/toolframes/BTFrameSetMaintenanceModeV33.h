// BTFrameSetMaintenanceModeV33: the "Mode" request that enters or leaves maintenance mode: 01 00 and a
// big-endian flag word, 0x40000000 plus bit 28 - 2s for each requested service s (0 to 11); all zero to leave.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameSetMaintenanceMode.h"

class BTFrameSetMaintenanceModeV33 : public BTFrameSetMaintenanceMode, public virtual Loggable {
public:
    BTFrameSetMaintenanceModeV33() = default;
    ~BTFrameSetMaintenanceModeV33() override = default;

    // Services outside 0 to 11, and repeats, change nothing; always true.
    bool build(RhpBinary& aBuffer, bool enter, const OMList<uint32_t>& items) override;
};
