// RemovableAccessoryConfigReadingReplyData: read reply carrying a removable accessory id and its configuration,
// serialised.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class RemovableAccessoryConfigReadingReplyData
    : public SerializableTable<RemovableAccessoryConfigReadingReplyData, SerializedReplyData> {
public:
    RemovableAccessoryConfigReadingReplyData() { resetToDefault(); }
    ~RemovableAccessoryConfigReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(RemovableAccessoryConfigReadingReplyData)

    static void declareTable(SerializableClassTable<RemovableAccessoryConfigReadingReplyData>& table);

    // The bytes as held (the setter copies).
    RhpBinary& getABinarySerializedConfig() { return aBinarySerializedConfig; }
    const RhpBinary& getABinarySerializedConfig() const { return aBinarySerializedConfig; }
    void setABinarySerializedConfig(const RhpBinary& value) { aBinarySerializedConfig = value; }
    MODEL_ATTRIBUTE(int32_t, iRemovableAccessoryId, IRemovableAccessoryId)

private:
    RhpBinary aBinarySerializedConfig;
};

SERIALIZABLE_TABLE_EXTERN(RemovableAccessoryConfigReadingReplyData)
