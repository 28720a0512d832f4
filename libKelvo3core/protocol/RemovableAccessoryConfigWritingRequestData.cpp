#include "protocol/RemovableAccessoryConfigWritingRequestData.h"

void RemovableAccessoryConfigWritingRequestData::declareTable(
    SerializableClassTable<RemovableAccessoryConfigWritingRequestData>& table)
{
    table.name("RemovableAccessoryConfigWritingRequestData")
        .attribute(1, "iRemovableAccessoryId", &RemovableAccessoryConfigWritingRequestData::iRemovableAccessoryId, 0)
        .attribute(2, "aBinarySerializedConfig", &RemovableAccessoryConfigWritingRequestData::aBinarySerializedConfig,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(RemovableAccessoryConfigWritingRequestData)
