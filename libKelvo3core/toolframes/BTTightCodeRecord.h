// BTTightCodeRecord: the battery tool's 32-byte tight-code record shared by the tight-code codecs: marker u16 1
// (big-endian), then the code text as exactly 30 bytes (cut, zero-padded, no terminator at 30 characters). No length
// and no checksum; the record names no slot.
// Stateless; used on the thread of the battery-tool session that owns the codec.
#pragma once

#include "base/Loggable.h"
#include "base/RhpBinary.h"

#include <cstdint>

class TightCode;

class BTTightCodeRecord {
public:
    static constexpr uint32_t kRecordSize = 32;
    static constexpr uint32_t kTextSize = 30;

    BTTightCodeRecord() = delete;

    // 1 (logged, nothing appended) for a code above 30 characters, then 12 (logged) for a number above
    // highestNumber or 0 with a code; else the record appended and 0.
    static int32_t build(RhpBinary& aBuffer, const TightCode& code, uint32_t highestNumber, const Loggable& logger,
                         const char* unit);
    // 8 (logged) unless exactly 32 bytes; else 0, the code text taken only when the marker is 1 (nothing else of
    // the tight code changes).
    static int32_t extract(const RhpBinary& aBuffer, TightCode& code, const Loggable& logger, const char* unit);
};
