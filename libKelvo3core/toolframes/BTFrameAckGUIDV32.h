// BTFrameAckGUIDV32: the acknowledgement that names a read result or curve by its GUID: 16 bytes, the four
// 32-bit parts of the identifier, each big-endian, part 1 first. Serves every API version.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameAckGUID.h"
#include "toolframes/BTPartialFrameGUIDV32.h"

#include <cstdint>

class BTFrameAckGUIDV32 : public BTFrameAckGUID, public BTPartialFrameGUIDV32, public virtual Loggable {
public:
    BTFrameAckGUIDV32() = default;
    ~BTFrameAckGUIDV32() override = default;

    // Appends the 16 bytes of the identifier; true when they were appended (the GUID writer accepted it).
    bool build(RhpBinary& aBuffer, const UniqueIdentifier& identifier) override;
};
