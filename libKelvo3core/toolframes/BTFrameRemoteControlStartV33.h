// BTFrameRemoteControlStartV33: the "Mode" request that presses or releases the trigger remotely: 02 10, the
// value big-endian (0 when releasing), 00 00.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameRemoteControlStart.h"

class BTFrameRemoteControlStartV33 : public virtual Loggable, public BTFrameRemoteControlStart {
public:
    BTFrameRemoteControlStartV33() = default;
    ~BTFrameRemoteControlStartV33() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer, bool release, uint16_t value) override;
};
