#include "protocol/TessenConfigChangedEventData.h"

void TessenConfigChangedEventData::declareTable(SerializableClassTable<TessenConfigChangedEventData>& table)
{
    table.name("TessenConfigChangedEventData")
        .attribute(1, "aBinarySerializedTessenConfigInfo",
                   &TessenConfigChangedEventData::aBinarySerializedTessenConfigInfo, RhpBinary())
        .attribute(2, "eUpdateType", &TessenConfigChangedEventData::eUpdateType, 4);
}

SERIALIZABLE_TABLE_INSTANCE(TessenConfigChangedEventData)
