#include "protocol/EndFittingConfigReadingReplyData.h"

void EndFittingConfigReadingReplyData::declareTable(SerializableClassTable<EndFittingConfigReadingReplyData>& table)
{
    table.name("EndFittingConfigReadingReplyData")
        .attribute(1, "aBinarySerializedEndFitting", &EndFittingConfigReadingReplyData::aBinarySerializedEndFitting,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(EndFittingConfigReadingReplyData)
