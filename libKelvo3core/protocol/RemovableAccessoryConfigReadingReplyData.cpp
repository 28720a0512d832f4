#include "protocol/RemovableAccessoryConfigReadingReplyData.h"

void RemovableAccessoryConfigReadingReplyData::declareTable(
    SerializableClassTable<RemovableAccessoryConfigReadingReplyData>& table)
{
    table.name("RemovableAccessoryConfigReadingReplyData")
        .attribute(1, "iRemovableAccessoryId", &RemovableAccessoryConfigReadingReplyData::iRemovableAccessoryId, 0)
        .attribute(2, "aBinarySerializedConfig", &RemovableAccessoryConfigReadingReplyData::aBinarySerializedConfig,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(RemovableAccessoryConfigReadingReplyData)
