// BTFrameScreenTestSelectV34: the "Mode" request that shows a screen-test image: 05 00, the image number's
// low 16 bits big-endian, 00 00.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameScreenTestSelect.h"

class BTFrameScreenTestSelectV34 : public virtual Loggable, public BTFrameScreenTestSelect {
public:
    BTFrameScreenTestSelectV34() = default;
    ~BTFrameScreenTestSelectV34() override = default;

    // Always true.
    bool build(RhpBinary& aBuffer, uint32_t image) override;
};
