#include "toolframes/BTToolEventSets.h"

#include "toolframes/BTFieldCodec.h"

uint8_t BTToolEventSets::setByte(const OMList<Enum_BTToolEvent>& events, int32_t codeCount)
{
    uint8_t bits = 0;
    for (int32_t code = 0; code < codeCount; ++code) {
        if (events.find(static_cast<Enum_BTToolEvent>(code)))
            bits = static_cast<uint8_t>(bits | (1u << code));
    }
    return bits;
}

void BTToolEventSets::appendCodes(OMList<Enum_BTToolEvent>& events, const BTFieldCodec& fields, uint32_t offset,
                                  int32_t codeCount)
{
    uint8_t bits = 0;
    fields.readU8(offset, bits);
    for (int32_t code = 0; code < codeCount; ++code) {
        if ((bits & (1u << code)) != 0)
            events.add(static_cast<Enum_BTToolEvent>(code));
    }
}

uint32_t BTToolEventSets::counter(const BTFieldCodec& fields, uint32_t offset)
{
    uint16_t value = 0;
    fields.readU16(offset, value);
    return value;
}
