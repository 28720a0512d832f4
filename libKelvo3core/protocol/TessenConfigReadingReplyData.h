// TessenConfigReadingReplyData: read reply carrying one Tessen configuration and its description, both
// binary-serialised.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class TessenConfigReadingReplyData : public SerializableTable<TessenConfigReadingReplyData, SerializedReplyData> {
public:
    TessenConfigReadingReplyData() { resetToDefault(); }
    ~TessenConfigReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(TessenConfigReadingReplyData)

    static void declareTable(SerializableClassTable<TessenConfigReadingReplyData>& table);

    // The bytes as held (the setter copies).
    RhpBinary& getABinarySerializedTessenConfigInfo() { return aBinarySerializedTessenConfigInfo; }
    const RhpBinary& getABinarySerializedTessenConfigInfo() const { return aBinarySerializedTessenConfigInfo; }
    void setABinarySerializedTessenConfigInfo(const RhpBinary& value) { aBinarySerializedTessenConfigInfo = value; }
    // The bytes as held (the setter copies).
    RhpBinary& getABinarySerializedTessenConfig() { return aBinarySerializedTessenConfig; }
    const RhpBinary& getABinarySerializedTessenConfig() const { return aBinarySerializedTessenConfig; }
    void setABinarySerializedTessenConfig(const RhpBinary& value) { aBinarySerializedTessenConfig = value; }

private:
    RhpBinary aBinarySerializedTessenConfigInfo;
    RhpBinary aBinarySerializedTessenConfig;
};

SERIALIZABLE_TABLE_EXTERN(TessenConfigReadingReplyData)
