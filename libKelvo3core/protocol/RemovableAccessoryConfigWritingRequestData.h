// RemovableAccessoryConfigWritingRequestData: the request payload of a write of a removable accessory's
// configuration; travels as its binary serialised form (accessory id and configuration bytes; the order type
// stays off the wire and must be 1 or 2 when a payload is read).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/SerializedWritingRequest.h"

#include <cstdint>

class RemovableAccessoryConfigWritingRequestData
    : public SerializedWritingRequest<RemovableAccessoryConfigWritingRequestData, 2> {
public:
    RemovableAccessoryConfigWritingRequestData() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(RemovableAccessoryConfigWritingRequestData)

    static void declareTable(SerializableClassTable<RemovableAccessoryConfigWritingRequestData>& table);

    // The bytes as held (the setter copies).
    const RhpBinary& getABinarySerializedConfig() const { return aBinarySerializedConfig; }
    void setABinarySerializedConfig(const RhpBinary& value) { aBinarySerializedConfig = value; }
    MODEL_ATTRIBUTE(int32_t, iRemovableAccessoryId, IRemovableAccessoryId)

private:
    RhpBinary aBinarySerializedConfig;
};

SERIALIZABLE_TABLE_EXTERN(RemovableAccessoryConfigWritingRequestData)
