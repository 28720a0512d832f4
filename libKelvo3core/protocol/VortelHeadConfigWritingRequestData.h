// VortelHeadConfigWritingRequestData: the request payload of a write of the configuration of one
// Vortel tool head; travels as its binary serialised form (order type, GUID and configuration bytes; the order type
// must be 1 to 3 when a payload is read; a reset sets it to 2).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/SerializedWritingRequest.h"

#include <cstdint>

class VortelHeadConfigWritingRequestData : public SerializedWritingRequest<VortelHeadConfigWritingRequestData, 3> {
public:
    VortelHeadConfigWritingRequestData() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(VortelHeadConfigWritingRequestData)

    static void declareTable(SerializableClassTable<VortelHeadConfigWritingRequestData>& table);

    MODEL_ATTRIBUTE(RhpString, m_headGuid, HeadGuid)
    // The bytes as held (the setter copies).
    const RhpBinary& getBinarySerializedHeadConfig() const { return m_binarySerializedHeadConfig; }
    void setBinarySerializedHeadConfig(const RhpBinary& value) { m_binarySerializedHeadConfig = value; }

private:
    RhpBinary m_binarySerializedHeadConfig;
};

SERIALIZABLE_TABLE_EXTERN(VortelHeadConfigWritingRequestData)
