#include "toolframes/BTFrameFormatNandV32.h"

#include "base/ByteOrder.h"

bool BTFrameFormatNandV32::build(OMList<RhpBinary>& records, uint16_t value)
{
    RhpBinary record;
    const uint8_t head[2] = {0x58, 0xFF};
    record.append(head, 2);
    appendUInt16BE(record, value);
    records.add(record);
    return true;
}
