// WorkGroupConfigWritingRequestData: the request payload of a write of the workgroup configuration; travels as
// its binary serialised form (the configuration bytes; the order type stays off the wire and must be 1 or 2
// when a payload is read).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/SerializedWritingRequest.h"

#include <cstdint>

class WorkGroupConfigWritingRequestData : public SerializedWritingRequest<WorkGroupConfigWritingRequestData, 2> {
public:
    WorkGroupConfigWritingRequestData() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(WorkGroupConfigWritingRequestData)

    static void declareTable(SerializableClassTable<WorkGroupConfigWritingRequestData>& table);

    // The bytes as held (the setter copies).
    const RhpBinary& getABinarySerializedConfig() const { return aBinarySerializedConfig; }
    void setABinarySerializedConfig(const RhpBinary& value) { aBinarySerializedConfig = value; }

private:
    RhpBinary aBinarySerializedConfig;
};

SERIALIZABLE_TABLE_EXTERN(WorkGroupConfigWritingRequestData)
