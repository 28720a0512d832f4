// BTFrameSetLegacyModeV42: the "Mode" request that sets or clears legacy mode: FF 00, 80 when set (else 00),
// 00 00 00.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameSetLegacyMode.h"

class BTFrameSetLegacyModeV42 : public virtual Loggable, public BTFrameSetLegacyMode {
public:
    BTFrameSetLegacyModeV42() = default;
    ~BTFrameSetLegacyModeV42() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer, bool on) override;
};
