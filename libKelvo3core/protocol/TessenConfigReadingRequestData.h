// TessenConfigReadingRequestData: the request payload of the read of one operator-display (Tessen)
// configuration, named by its information bytes; travels as its binary serialised form.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/ReadingRequestData.h"
#include "protocol/SerializedRequest.h"

#include <cstdint>

class TessenConfigReadingRequestData : public SerializedRequest<TessenConfigReadingRequestData, ReadingRequestData> {
public:
    TessenConfigReadingRequestData() { resetToDefault(); }

    static void declareTable(SerializableClassTable<TessenConfigReadingRequestData>& table);

    const RhpBinary& getABinarySerializedTessenConfigInfo() const { return aBinarySerializedTessenConfigInfo; }
    void setABinarySerializedTessenConfigInfo(const RhpBinary& value) { aBinarySerializedTessenConfigInfo = value; }

private:
    RhpBinary aBinarySerializedTessenConfigInfo;
};

SERIALIZABLE_TABLE_EXTERN(TessenConfigReadingRequestData)
