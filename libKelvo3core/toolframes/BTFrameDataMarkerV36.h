// BTFrameDataMarkerV36: the 16-byte GUID that marks the version of one of the lists the tool keeps (assembly
// processes, local programs, PSets, removable accessories), written to and read from the tool's
// "AccessStoredData" reference: the four 32-bit parts of the identifier, each big-endian, part 1 first.
// API versions 36 and 40 to 62. No length field, no CRC: the buffer is the record.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFrameDataMarker.h"
#include "toolframes/BTPartialFrameGUIDV32.h"

#include <cstdint>

class BTFrameDataMarkerV36 : public BTPartialFrameGUIDV32, public virtual Loggable, public BTFrameDataMarker {
public:
    BTFrameDataMarkerV36() = default;
    ~BTFrameDataMarkerV36() override = default;

    // 0 when the 16 bytes of the identifier were appended; 1, nothing appended, when the GUID writer refused it.
    int32_t build(RhpBinary& aBuffer, const UniqueIdentifier& identifier) override;
    // 0 with the four parts of the GUID of a 16-byte buffer (nothing else of the identifier changes); 8 (logged)
    // for any other length.
    int32_t extract(UniqueIdentifier& identifier, const RhpBinary& aBuffer) override;
};
