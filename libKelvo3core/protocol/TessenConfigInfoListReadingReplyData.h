// TessenConfigInfoListReadingReplyData: read reply carrying the container of the Tessen configuration descriptions,
// binary-serialised.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "base/RhpBinary.h"
#include "protocol/SerializedReplyData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class TessenConfigInfoListReadingReplyData
    : public SerializableTable<TessenConfigInfoListReadingReplyData, SerializedReplyData> {
public:
    TessenConfigInfoListReadingReplyData() { resetToDefault(); }
    ~TessenConfigInfoListReadingReplyData() override = default;
    SERIALIZABLE_TABLE_COPY(TessenConfigInfoListReadingReplyData)

    static void declareTable(SerializableClassTable<TessenConfigInfoListReadingReplyData>& table);

    // The bytes as held (the setter copies).
    RhpBinary& getABinarySerializedTessenConfigContainer() { return aBinarySerializedTessenConfigContainer; }
    const RhpBinary& getABinarySerializedTessenConfigContainer() const
    {
        return aBinarySerializedTessenConfigContainer;
    }
    void setABinarySerializedTessenConfigContainer(const RhpBinary& value)
    {
        aBinarySerializedTessenConfigContainer = value;
    }

private:
    RhpBinary aBinarySerializedTessenConfigContainer;
};

SERIALIZABLE_TABLE_EXTERN(TessenConfigInfoListReadingReplyData)
