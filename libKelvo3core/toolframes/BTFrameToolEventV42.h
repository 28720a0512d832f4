// BTFrameToolEventV42: the tool's "ToolEvent" reference: two sets of event codes, one bit per code in one byte
// each, followed when read by big-endian 16-bit event counters. API versions 42 to 45: event codes 0 and 1
// (bits 0 and 1); the record read is 6 bytes with two counters.
// The record written is the two bytes of the sets. No length field, no CRC: the buffer is the record.
// Stateless; used on the thread of the battery-tool session that owns it.
#pragma once

#include "toolframes/BTFrameToolEvent.h"

#include <cstdint>

class BTFrameToolEventV42 : public BTFrameToolEvent {
public:
    BTFrameToolEventV42() = default;
    ~BTFrameToolEventV42() override = default;

    // Appends the two bytes of the sets, first list first; codes the version does not know are left out;
    // always true.
    bool build(RhpBinary& aBuffer, const OMList<Enum_BTToolEvent>& first,
               const OMList<Enum_BTToolEvent>& second) override;
    // Appends the codes of the set bits to the lists (ascending) and gives the counters, the third counter 0 and
    // the flag false; 8 (logged; lists untouched, counters 0) for a buffer that is not 6 bytes long.
    int32_t extract(OMList<Enum_BTToolEvent>& first, OMList<Enum_BTToolEvent>& second, uint32_t& counter1,
                    uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter, const RhpBinary& aBuffer) override;
    // As extract without the event sets.
    int32_t extractCounters(uint32_t& counter1, uint32_t& counter2, uint32_t& counter3, bool& hasThirdCounter,
                            const RhpBinary& aBuffer) override;

private:
    // Checks the length and gives the counters (steps common to extract and extractCounters).
    int32_t readCounters(const char* method, uint32_t& counter1, uint32_t& counter2, uint32_t& counter3,
                         bool& hasThirdCounter, const RhpBinary& aBuffer);
};
