// TessenConfigChangedEventData: event of frame 8005: the operator display configuration changed: the serialised
// description of the configuration (carried as bytes) and the kind of change (4 until read).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/RhpBinary.h"
#include "protocol/SerializedEventData.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class TessenConfigChangedEventData : public SerializableTable<TessenConfigChangedEventData, SerializedEventData> {
public:
    TessenConfigChangedEventData() { resetToDefault(); }
    ~TessenConfigChangedEventData() override = default;
    SERIALIZABLE_TABLE_COPY(TessenConfigChangedEventData)

    static void declareTable(SerializableClassTable<TessenConfigChangedEventData>& table);

    // The bytes as held (the setter copies).
    const RhpBinary& getABinarySerializedTessenConfigInfo() const { return aBinarySerializedTessenConfigInfo; }
    void setABinarySerializedTessenConfigInfo(const RhpBinary& value) { aBinarySerializedTessenConfigInfo = value; }
    int32_t getEUpdateType() const { return eUpdateType; }
    void setEUpdateType(int32_t value) { eUpdateType = value; }

private:
    RhpBinary aBinarySerializedTessenConfigInfo;
    int32_t eUpdateType = 4;
};

SERIALIZABLE_TABLE_EXTERN(TessenConfigChangedEventData)
