// BTFrameToolTypeV46: the battery tool's "ToolType" word from interface version 46: the V40 word with bit 2 for
// a tool without display and bit 3 for a tool that does not support sound samples.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolTypeV32.h"

#include <cstdint>

class BTFrameToolTypeV46 : public BTFrameToolTypeV32 {
public:
    BTFrameToolTypeV46() = default;
    ~BTFrameToolTypeV46() override = default;

protected:
    uint32_t carriedFlags() const override { return 0xFu; }
    bool acceptsPulse() const override { return true; }
};
