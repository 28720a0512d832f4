// WorkGroupConfigReadingReplyData: read reply carrying the workgroup configuration of the controller, serialised,
// as one byte attribute (the reply never interprets it).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class WorkGroupConfigReadingReplyData : public SerializableTable<WorkGroupConfigReadingReplyData, SerializedReplyData> {
public:
    WorkGroupConfigReadingReplyData() { resetToDefault(); }
    ~WorkGroupConfigReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(WorkGroupConfigReadingReplyData)

    static void declareTable(SerializableClassTable<WorkGroupConfigReadingReplyData>& table);

    // The bytes as held (the setter copies).
    RhpBinary& getABinarySerializedConfig() { return aBinarySerializedConfig; }
    const RhpBinary& getABinarySerializedConfig() const { return aBinarySerializedConfig; }
    void setABinarySerializedConfig(const RhpBinary& value) { aBinarySerializedConfig = value; }

private:
    RhpBinary aBinarySerializedConfig;
};

SERIALIZABLE_TABLE_EXTERN(WorkGroupConfigReadingReplyData)
