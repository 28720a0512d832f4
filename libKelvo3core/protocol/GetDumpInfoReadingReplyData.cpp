#include "protocol/GetDumpInfoReadingReplyData.h"

void GetDumpInfoReadingReplyData::declareTable(SerializableClassTable<GetDumpInfoReadingReplyData>& table)
{
    table.name("GetDumpInfoReadingReplyData")
        .attribute(1, "bIsRunning", &GetDumpInfoReadingReplyData::bIsRunning, false)
        .attribute(2, "sNetworkSystemName", &GetDumpInfoReadingReplyData::sNetworkSystemName, RhpString())
        .attribute(3, "sIpAddr", &GetDumpInfoReadingReplyData::sIpAddr, RhpString())
        .attribute(4, "sPort", &GetDumpInfoReadingReplyData::sPort, RhpString())
        .attribute(5, "sSavePath", &GetDumpInfoReadingReplyData::sSavePath, RhpString())
        .attribute(6, "iNetworkType", &GetDumpInfoReadingReplyData::iNetworkType, -1);
}

SERIALIZABLE_TABLE_INSTANCE(GetDumpInfoReadingReplyData)
