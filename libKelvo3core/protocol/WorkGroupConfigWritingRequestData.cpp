/*
 * Describes the configuration bytes as attribute 1, empty by default; the order type gets no row
 * in this table.
 */
#include "protocol/WorkGroupConfigWritingRequestData.h"

void WorkGroupConfigWritingRequestData::declareTable(SerializableClassTable<WorkGroupConfigWritingRequestData>& table)
{
    table.name("WorkGroupConfigWritingRequestData")
        .attribute(1, "aBinarySerializedConfig", &WorkGroupConfigWritingRequestData::aBinarySerializedConfig,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(WorkGroupConfigWritingRequestData)
