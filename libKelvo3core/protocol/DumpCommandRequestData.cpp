#include "protocol/DumpCommandRequestData.h"

void DumpCommandRequestData::declareTable(SerializableClassTable<DumpCommandRequestData>& table)
{
    table.name("DumpCommandRequestData")
        .attribute(1, "bStart", &DumpCommandRequestData::bStart, true)
        .attribute(2, "tInterface", &DumpCommandRequestData::tInterface, -1)
        .attribute(3, "sIpAddr", &DumpCommandRequestData::sIpAddr, "")
        .attribute(4, "sPort", &DumpCommandRequestData::sPort, "")
        .attribute(5, "sUSB", &DumpCommandRequestData::sUSB, "");
}

void DumpCommandRequestData::resetToDefault()
{
    SerializedRequest::resetToDefault();
    iUnitId = 0;
    iProtocolVersion = -1;
    sData = RhpString();
}

SERIALIZABLE_TABLE_INSTANCE(DumpCommandRequestData)
