#include "protocol/TessenConfigReadingReplyData.h"

void TessenConfigReadingReplyData::declareTable(SerializableClassTable<TessenConfigReadingReplyData>& table)
{
    table.name("TessenConfigReadingReplyData")
        .attribute(1, "aBinarySerializedTessenConfigInfo",
                   &TessenConfigReadingReplyData::aBinarySerializedTessenConfigInfo, RhpBinary())
        .attribute(2, "aBinarySerializedTessenConfig", &TessenConfigReadingReplyData::aBinarySerializedTessenConfig,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(TessenConfigReadingReplyData)
