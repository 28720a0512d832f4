#include "protocol/TessenConfigReadingRequestData.h"

void TessenConfigReadingRequestData::declareTable(SerializableClassTable<TessenConfigReadingRequestData>& table)
{
    table.name("TessenConfigReadingRequestData")
        .attribute(1, "aBinarySerializedTessenConfigInfo",
                   &TessenConfigReadingRequestData::aBinarySerializedTessenConfigInfo, RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(TessenConfigReadingRequestData)
