// EndFittingConfigWritingRequestData: the request payload of a write of the configuration of one
// end fitting; travels as its binary serialised form (order type, GUID and configuration bytes; the order type
// must be 1 to 3 when a payload is read; a reset sets it to 2).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/SerializedWritingRequest.h"

#include <cstdint>

class EndFittingConfigWritingRequestData : public SerializedWritingRequest<EndFittingConfigWritingRequestData, 3> {
public:
    EndFittingConfigWritingRequestData() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(EndFittingConfigWritingRequestData)

    static void declareTable(SerializableClassTable<EndFittingConfigWritingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, sEndFittingGuid, SEndFittingGuid)
    // The bytes as held (the setter copies).
    const RhpBinary& getABinarySerializedConfig() const { return aBinarySerializedConfig; }
    void setABinarySerializedConfig(const RhpBinary& value) { aBinarySerializedConfig = value; }

private:
    RhpBinary aBinarySerializedConfig;
};

SERIALIZABLE_TABLE_EXTERN(EndFittingConfigWritingRequestData)
