// BTToolEventSets: the field steps shared by the tool-event records of every version: a set of event codes
// held as one bit per code in one byte, and the big-endian event counters that follow the sets when read.
// Stateless; used on the thread of the battery-tool session that owns the codec.
#pragma once

#include "framework/OMList.h"
#include "toolframes/Enum_BTToolEvent.h"

#include <cstdint>

class BTFieldCodec;

class BTToolEventSets {
public:
    BTToolEventSets() = delete;

    // The byte of the codes 0 .. codeCount - 1 found in the list (code n is bit n); other codes are left out.
    static uint8_t setByte(const OMList<Enum_BTToolEvent>& events, int32_t codeCount);
    // Appends the codes of the set bits 0 .. codeCount - 1 of the byte at offset, in ascending order.
    static void appendCodes(OMList<Enum_BTToolEvent>& events, const BTFieldCodec& fields, uint32_t offset,
                            int32_t codeCount);
    // The big-endian counter at offset; 0 outside the record.
    static uint32_t counter(const BTFieldCodec& fields, uint32_t offset);
};
