/*
 * Describes the reply's one serialised attribute, numbered 2 here but 1 in the matching write
 * request, defaulting to empty bytes.
 */
#include "protocol/WorkGroupConfigReadingReplyData.h"

void WorkGroupConfigReadingReplyData::declareTable(SerializableClassTable<WorkGroupConfigReadingReplyData>& table)
{
    table.name("WorkGroupConfigReadingReplyData")
        .attribute(2, "aBinarySerializedConfig", &WorkGroupConfigReadingReplyData::aBinarySerializedConfig,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(WorkGroupConfigReadingReplyData)
