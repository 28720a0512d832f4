#include "protocol/PingReadingReplyData.h"

void PingReadingReplyData::declareTable(SerializableClassTable<PingReadingReplyData>& table)
{
    table.name("PingReadingReplyData")
        .attribute(1, "bSuccess", &PingReadingReplyData::bSuccess, false)
        .attribute(2, "sDisplayOutput", &PingReadingReplyData::sDisplayOutput, RhpString())
        .attribute(3, "uiTimeMs", &PingReadingReplyData::uiTimeMs, 0u);
}

SERIALIZABLE_TABLE_INSTANCE(PingReadingReplyData)
