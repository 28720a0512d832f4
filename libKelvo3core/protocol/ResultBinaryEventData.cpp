#include "protocol/ResultBinaryEventData.h"

void ResultBinaryEventData::declareTable(SerializableClassTable<ResultBinaryEventData>& table)
{
    table.name("ResultBinaryEventData")
        .attribute(2, "aBinarySerializedResult", &ResultBinaryEventData::aBinarySerializedResult, RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(ResultBinaryEventData)
