#include "protocol/TessenConfigInfoListReadingReplyData.h"

void TessenConfigInfoListReadingReplyData::declareTable(
    SerializableClassTable<TessenConfigInfoListReadingReplyData>& table)
{
    table.name("TessenConfigInfoListReadingReplyData")
        .attribute(1, "aBinarySerializedTessenConfigContainer",
                   &TessenConfigInfoListReadingReplyData::aBinarySerializedTessenConfigContainer, RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(TessenConfigInfoListReadingReplyData)
