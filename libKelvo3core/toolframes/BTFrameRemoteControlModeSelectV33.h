// BTFrameRemoteControlModeSelectV33: the "Mode" request that selects the remote-control mode: 02 00, the
// mode's low 16 bits big-endian, 00 00.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameRemoteControlModeSelect.h"

class BTFrameRemoteControlModeSelectV33 : public virtual Loggable, public BTFrameRemoteControlModeSelect {
public:
    BTFrameRemoteControlModeSelectV33() = default;
    ~BTFrameRemoteControlModeSelectV33() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer, uint32_t mode) override;
};
