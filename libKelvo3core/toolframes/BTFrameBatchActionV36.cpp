/*
 * Packs the two numbers into four bytes and appends them; the cut to 16 bits is silent, so action
 * 0x10002 goes out as 02 00.
 */
#include "toolframes/BTFrameBatchActionV36.h"

#include "toolframes/BTFieldCodec.h"

bool BTFrameBatchActionV36::build(RhpBinary& aBuffer, const int32_t& action, int32_t value)
{
    uint8_t record[4] = {};
    BTFieldCodec fields(record, sizeof record);
    fields.writeU16LE(0, static_cast<uint16_t>(static_cast<uint32_t>(action) & 0xFFFFu));
    fields.writeU16LE(2, static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu));
    aBuffer.append(record, sizeof record);
    return true;
}
