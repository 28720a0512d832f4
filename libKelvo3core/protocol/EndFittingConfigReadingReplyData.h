// EndFittingConfigReadingReplyData: read reply carrying one end fitting, binary-serialised.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class EndFittingConfigReadingReplyData
    : public SerializableTable<EndFittingConfigReadingReplyData, SerializedReplyData> {
public:
    EndFittingConfigReadingReplyData() { resetToDefault(); }
    ~EndFittingConfigReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(EndFittingConfigReadingReplyData)

    static void declareTable(SerializableClassTable<EndFittingConfigReadingReplyData>& table);

    // The bytes as held (the setter copies).
    RhpBinary& getABinarySerializedEndFitting() { return aBinarySerializedEndFitting; }
    const RhpBinary& getABinarySerializedEndFitting() const { return aBinarySerializedEndFitting; }
    void setABinarySerializedEndFitting(const RhpBinary& value) { aBinarySerializedEndFitting = value; }

private:
    RhpBinary aBinarySerializedEndFitting;
};

SERIALIZABLE_TABLE_EXTERN(EndFittingConfigReadingReplyData)
