// TessenConfigWritingRequestData: the request payload of a write of an operator-display (Tessen) configuration;
// travels as its binary serialised form (information block, configuration and order type, which must be 1 to 3
// when a payload is read; a reset keeps the order type).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/SerializedWritingRequest.h"

#include <cstdint>

class TessenConfigWritingRequestData : public SerializedWritingRequest<TessenConfigWritingRequestData, 3> {
public:
    TessenConfigWritingRequestData() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(TessenConfigWritingRequestData)

    static void declareTable(SerializableClassTable<TessenConfigWritingRequestData>& table);

    // The bytes as held (the setters copy).
    const RhpBinary& getABinarySerializedTessenConfigInfo() const { return aBinarySerializedTessenConfigInfo; }
    void setABinarySerializedTessenConfigInfo(const RhpBinary& value) { aBinarySerializedTessenConfigInfo = value; }
    const RhpBinary& getABinarySerializedTessenConfig() const { return aBinarySerializedTessenConfig; }
    void setABinarySerializedTessenConfig(const RhpBinary& value) { aBinarySerializedTessenConfig = value; }

private:
    RhpBinary aBinarySerializedTessenConfigInfo;
    RhpBinary aBinarySerializedTessenConfig;
};

SERIALIZABLE_TABLE_EXTERN(TessenConfigWritingRequestData)
