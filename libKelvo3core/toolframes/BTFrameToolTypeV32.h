// BTFrameToolTypeV32: the battery tool's "ToolType" word, interface versions 32 to 36: one big-endian 32-bit
// word, bits 31 and 22 set, the tool family in bits 16 to 21, the tool type in bits 6 to 11, and bit 0 for a
// motor that turns in the direction of the output. A pulse tool cannot be described in this version.
// Flags: sameDirection, pulseSupported, soundSamplesNotSupported, toolDisplayNotSupported, pulseMaxTorqueAlgo.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameToolType.h"

#include <cstdint>

class BTFrameToolTypeV32 : public BTFrameToolType, public virtual Loggable {
public:
    BTFrameToolTypeV32() = default;
    ~BTFrameToolTypeV32() override = default;

    // Replaces the buffer's content by the word and returns true; false (logged), the buffer empty, for a family or
    // type above 63 or a pulse tool the version cannot carry.
    bool build(RhpBinary& aBuffer, uint32_t family, uint32_t type, bool sameDirection, bool pulseSupported,
               bool soundSamplesNotSupported, bool toolDisplayNotSupported, bool pulseMaxTorqueAlgo) override;
    // 0 with the values of a 4-byte word (the constant bits not checked; flags the version does not carry
    // false); 8 (logged) for another length, with family 0, type -1 and every flag false.
    int32_t extract(const RhpBinary& aBuffer, uint32_t& family, uint32_t& type, bool& sameDirection,
                    bool& pulseSupported, bool& soundSamplesNotSupported, bool& toolDisplayNotSupported,
                    bool& pulseMaxTorqueAlgo) override;

protected:
    // The flag bits this version carries (bit 0 same direction, 1 pulse, 2 no display, 3 no sound samples).
    virtual uint32_t carriedFlags() const { return 0x1u; }
    // True when the values can be written by this version.
    virtual bool acceptsPulse() const { return false; }
};
