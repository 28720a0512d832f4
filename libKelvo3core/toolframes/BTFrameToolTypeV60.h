// BTFrameToolTypeV60: the "ToolType" word of interface versions 60 to 62, one big-endian u32: bits 31 and 22 always
// set, family in bits 16-21, type in bits 6-11, and five capability flags in bits 0-4 (same direction, pulse
// supported, tool display not supported, sound samples not supported, pulse tool with maximum-torque algorithm).
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolTypeV32.h"

#include <cstdint>

class BTFrameToolTypeV60 : public BTFrameToolTypeV32 {
public:
    BTFrameToolTypeV60() = default;
    ~BTFrameToolTypeV60() override = default;

    // Flags in the order same direction, pulse supported, sound samples not supported, tool display not supported,
    // pulse tool with maximum-torque algorithm. Empties the buffer and appends the word; false (logged), buffer empty,
    // for a family or type above 63 (the fields are 6 bits wide).
    bool build(RhpBinary& aBuffer, uint32_t family, uint32_t type, bool sameDirection, bool pulseSupported,
               bool soundSamplesNotSupported, bool toolDisplayNotSupported, bool pulseWithMaxTorqueAlgo) override;
    // Version 32's extraction, then the four other flags from bits 1 to 4 when it succeeded; the constant bits are
    // not read.
    int32_t extract(const RhpBinary& aBuffer, uint32_t& family, uint32_t& type, bool& sameDirection,
                    bool& pulseSupported, bool& soundSamplesNotSupported, bool& toolDisplayNotSupported,
                    bool& pulseWithMaxTorqueAlgo) override;
};
