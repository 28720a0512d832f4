#include "toolframes/BTFrameFormatNandV33.h"

#include "base/ByteOrder.h"

bool BTFrameFormatNandV33::build(OMList<RhpBinary>& records, uint16_t value)
{
    for (uint8_t entry = 1; entry <= 8; ++entry) {
        RhpBinary record;
        const uint8_t head[2] = {0x58, entry};
        record.append(head, 2);
        appendUInt16BE(record, value);
        records.add(record);
    }
    return true;
}
