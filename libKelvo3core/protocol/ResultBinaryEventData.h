// ResultBinaryEventData: event of frame 82: a tightening result, serialised, carried as bytes (its one
// attribute is number 2).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/RhpBinary.h"
#include "protocol/SerializedEventData.h"
#include "serialization/SerializableTable.h"

class ResultBinaryEventData : public SerializableTable<ResultBinaryEventData, SerializedEventData> {
public:
    ResultBinaryEventData() { resetToDefault(); }
    ~ResultBinaryEventData() override = default;
    SERIALIZABLE_TABLE_COPY(ResultBinaryEventData)

    static void declareTable(SerializableClassTable<ResultBinaryEventData>& table);

    // The bytes as held (the setter copies).
    const RhpBinary& getABinarySerializedResult() const { return aBinarySerializedResult; }
    void setABinarySerializedResult(const RhpBinary& value) { aBinarySerializedResult = value; }

private:
    RhpBinary aBinarySerializedResult;
};

SERIALIZABLE_TABLE_EXTERN(ResultBinaryEventData)
