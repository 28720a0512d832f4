// BTFrameToolTypeV40: the battery tool's "ToolType" word, interface versions 40 to 45: the V32 word with bit 1
// for a tool that supports pulse mode.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolTypeV32.h"

#include <cstdint>

class BTFrameToolTypeV40 : public BTFrameToolTypeV32 {
public:
    BTFrameToolTypeV40() = default;
    ~BTFrameToolTypeV40() override = default;

protected:
    uint32_t carriedFlags() const override { return 0x3u; }
    bool acceptsPulse() const override { return true; }
};
