#include "protocol/LedStatusAcknowledgeData.h"

#include "protocol/PayloadFieldWriter.h"

RhpString LedStatusAcknowledgeData::encode() const
{
    if (!isEncodable())
        return RhpString();
    PayloadFieldWriter writer;
    writer.writeUnsigned(uiNumber).writeUnsigned(uiCount);
    const char group[] = {bA ? '1' : '0', bB ? '1' : '0', bC ? '1' : '0', bD ? '1' : '0', '\0'};
    for (uint32_t i = 0; i < uiCount; ++i)
        writer.writeText(group);
    return writer.text();
}
