// BTFrameSetWirelessModeV44: the "Mode" request of the wireless mode (00 10 00, 01 standalone or 00
// default, 00 00) and the tool's 4-byte answer (bytes 2-3 not both 0: standalone). No logger.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "toolframes/BTFrameSetWirelessMode.h"

class BTFrameSetWirelessModeV44 : public BTFrameSetWirelessMode {
public:
    BTFrameSetWirelessModeV44() = default;
    ~BTFrameSetWirelessModeV44() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer, bool standalone) override;
    // 0, or 8 (not logged, output unchanged) for a buffer that is not 4 bytes long.
    int32_t extract(const RhpBinary& aBuffer, bool& on) override;
};
