#include "protocol/PingReadingRequestData.h"

void PingReadingRequestData::declareTable(SerializableClassTable<PingReadingRequestData>& table)
{
    table.name("PingReadingRequestData")
        .attribute(1, "eCommand", &PingReadingRequestData::eCommand, 0)
        .attribute(2, "sIPAddr", &PingReadingRequestData::sIPAddr, "");
}

SERIALIZABLE_TABLE_INSTANCE(PingReadingRequestData)
